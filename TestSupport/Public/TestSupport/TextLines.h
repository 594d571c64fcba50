#pragma once

#include <string>
#include <vector>

// The text's lines, each without its line feed: a last line that no line feed ends is a line too,
// and an empty text has none. A carriage return stays part of its line.
std::vector<std::string> SplitLines(const std::string& Text);

// Whether one of the text's lines is exactly Line.
bool HasLine(const std::string& Text, const std::string& Line);

// The lines that start with Prefix, in their order.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& Lines, const std::string& Prefix);

// The first of the text's lines that starts with Prefix, or "<none>".
std::string FirstLineStartingWith(const std::string& Text, const std::string& Prefix);
