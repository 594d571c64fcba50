#pragma once

namespace KestraneQORINBench
{
	// Registers every suite, floors first, each over every record count.
	void RegisterSuites();
} // namespace KestraneQORINBench
