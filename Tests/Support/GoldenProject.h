#pragma once

#include <string>

// Adds the content of Tests/Golden/GoldenProject/Assets.json, the project behind the golden report
// and exports, read as the stand-in editor reads it: engine, plugin and game content of every kind
// the audits meet, in the registry's order.
void AddGoldenProject();

// Adds the content of another project of Tests/Golden/, by its folder's name.
void AddGoldenProject(const char* Folder);

// A golden report of Tests/Golden/, byte for byte.
std::string GoldenReport(const char* Name);
