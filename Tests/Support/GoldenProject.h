#pragma once

#include "StandIn/ProjectContent.h"

#include <string>

// Adds the content behind Golden/FullReport.txt: engine, plugin and game content of every kind the
// audits meet, in the registry's order.
void AddGoldenProject();

// A golden report of Tests/Golden/, byte for byte.
std::string GoldenReport(const char* Name);
