/*
 * Forward-declares string, name, text and array types without their definitions.
 */
#pragma once

class FString;
class FName;
class FText;
template <typename T>
class TArray;
