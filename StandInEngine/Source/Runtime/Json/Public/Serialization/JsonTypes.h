#pragma once

// What TJsonReader::ReadNext reports for each token it reads.
enum class EJsonNotation
{
	ObjectStart,
	ObjectEnd,
	ArrayStart,
	ArrayEnd,
	Boolean,
	String,
	Number,
	Null,
	Error,
};
