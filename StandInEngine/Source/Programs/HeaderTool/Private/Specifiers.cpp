/*
 * Turns the parsed specifier lists of a UCLASS, UFUNCTION or UPROPERTY into flag names and
 * metadata on the model, using one static rule table per kind. Each public entry calls Apply with
 * its table. Apply checks every specifier in order and fills the model's flag set and metadata
 * map. Class specifiers also copy their compiled-in flags into StaticClassFlags. Property
 * specifiers are then checked for numeric bounds and for Blueprint access to private members. The
 * first problem throws FHeaderToolError with the file and the line of the offending entry.
 */
#include "Specifiers.h"

#include "Diagnostics.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		// Whether a specifier is a bare word or must be written as Name = Value with a non-empty
		// value.
		enum class EValue
		{
			None,
			Required,
		};

		// One known specifier: its canonical spelling, what it adds when accepted, and the checks
		// it takes part in. The canonical spelling is used for duplicate checks, error text and
		// the metadata key of a valued specifier.
		struct FSpecifierRule
		{
			const char* Name;
			EValue Value;
			std::vector<const char*> Flags;
			std::vector<std::pair<const char*, const char*>> MetaData;
			// Specifiers of the same group exclude each other.
			const char* Group = nullptr;
			// Also published as the class's StaticClassFlags.
			bool bCompiledIn = false;
			// A known specifier the tool cannot honour: why.
			const char* Unsupported = nullptr;
		};

		// Built once, on the first call. Entries are positional: Name, Value, Flags, MetaData,
		// Group, bCompiledIn, Unsupported. Blueprintable also writes BlueprintType metadata, so
		// pairing it with BlueprintType fails as a duplicate metadata key rather than as a group
		// clash.
		const std::vector<FSpecifierRule>& ClassRules()
		{
			static const std::vector<FSpecifierRule> Rules = {
			    {"Abstract", EValue::None, {"CLASS_Abstract"}, {}, nullptr, true},
			    {"Transient", EValue::None, {"CLASS_Transient"}, {}, nullptr, true},
			    {"MinimalAPI", EValue::None, {"CLASS_MinimalAPI"}, {}},
			    {"BlueprintType", EValue::None, {}, {{"BlueprintType", "true"}}, "BlueprintType"},
			    {"NotBlueprintType", EValue::None, {}, {{"NotBlueprintType", "true"}}, "BlueprintType"},
			    {"Blueprintable", EValue::None, {}, {{"BlueprintType", "true"}, {"IsBlueprintBase", "true"}}, "Blueprintable"},
			    {"NotBlueprintable", EValue::None, {}, {{"IsBlueprintBase", "false"}}, "Blueprintable"},
			    {"Config", EValue::Required, {}, {}, nullptr, false, "Config classes are not supported by the stand-in"},
			};
			return Rules;
		}

		// No function rule sets bCompiledIn, so the flags Apply returns for these rules are always
		// empty.
		const std::vector<FSpecifierRule>& FunctionRules()
		{
			static const std::vector<FSpecifierRule> Rules = {
			    {"BlueprintCallable", EValue::None, {"FUNC_BlueprintCallable"}, {}, "Blueprint"},
			    {"CallInEditor", EValue::None, {}, {{"CallInEditor", "true"}}},
			    {"Exec", EValue::None, {"FUNC_Exec"}, {}},
			    {"Category", EValue::Required, {}, {}},
			    {"BlueprintPure", EValue::None, {}, {}, "Blueprint", false, "BlueprintPure needs a return value, and the header tool thunks only functions returning void"},
			    {"BlueprintImplementableEvent", EValue::None, {}, {}, "Blueprint", false, "Blueprint events are not supported by the header tool"},
			    {"BlueprintNativeEvent", EValue::None, {}, {}, "Blueprint", false, "Blueprint events are not supported by the header tool"},
			};
			return Rules;
		}

		const std::vector<FSpecifierRule>& PropertyRules()
		{
			static const std::vector<FSpecifierRule> Rules = {
			    {"EditAnywhere", EValue::None, {"CPF_Edit"}, {}, "Edit"},
			    {"EditDefaultsOnly", EValue::None, {"CPF_Edit", "CPF_DisableEditOnInstance"}, {}, "Edit"},
			    {"EditInstanceOnly", EValue::None, {"CPF_Edit", "CPF_DisableEditOnTemplate"}, {}, "Edit"},
			    {"VisibleAnywhere", EValue::None, {"CPF_Edit", "CPF_EditConst"}, {}, "Edit"},
			    {"VisibleDefaultsOnly", EValue::None, {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"}, {}, "Edit"},
			    {"VisibleInstanceOnly", EValue::None, {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"}, {}, "Edit"},
			    {"BlueprintReadWrite", EValue::None, {"CPF_BlueprintVisible"}, {}, "Blueprint"},
			    {"BlueprintReadOnly", EValue::None, {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}, {}, "Blueprint"},
			    {"Transient", EValue::None, {"CPF_Transient"}, {}},
			    {"AdvancedDisplay", EValue::None, {"CPF_AdvancedDisplay"}, {}, "Display"},
			    {"SimpleDisplay", EValue::None, {"CPF_SimpleDisplay"}, {}, "Display"},
			    {"Category", EValue::Required, {}, {}},
			    {"Config", EValue::None, {}, {}, nullptr, false, "Config properties are not supported by the stand-in"},
			};
			return Rules;
		}

		// The lengths must match first, because this std::equal overload reads as many characters
		// of Other as A has. The unsigned char cast keeps std::tolower defined for bytes above
		// 127.
		bool EqualsIgnoreCase(const std::string& A, const char* B)
		{
			const std::string Other(B);
			return A.size() == Other.size() &&
			       std::equal(A.begin(), A.end(), Other.begin(), [](char X, char Y) { return std::tolower((unsigned char)X) == std::tolower((unsigned char)Y); });
		}

		// A key that matches an existing one in any letter case throws. The stored key therefore
		// keeps the first spelling.
		void AddMetaData(FMetaData& MetaData, const std::string& Key, const std::string& Value, int Line, const std::string& File)
		{
			for (const auto& [Existing, Unused] : MetaData)
			{
				if (EqualsIgnoreCase(Existing, Key.c_str()))
				{
					throw FHeaderToolError(File, Line, "metadata key '" + Key + "' is given twice");
				}
			}
			MetaData[Key] = Value;
		}

		// Applies the rules; returns the compiled-in flags the specifiers set.
		FFlags Apply(const FSpecifierList& List, const std::vector<FSpecifierRule>& Rules, const char* What, FFlags& Flags, FMetaData& MetaData, const std::string& File)
		{
			FFlags CompiledIn;
			// Group paired with the specifier that claimed it, so a clash message can name the
			// earlier one.
			std::vector<std::pair<std::string, std::string>> GroupsSeen;
			std::vector<std::string> Seen;
			for (const FSpecifier& Specifier : List.Specifiers)
			{
				const auto Rule = std::find_if(Rules.begin(), Rules.end(), [&](const FSpecifierRule& R) { return EqualsIgnoreCase(Specifier.Name, R.Name); });
				if (Rule == Rules.end())
				{
					throw FHeaderToolError(File, Specifier.Line, std::string("unknown ") + What + " specifier '" + Specifier.Name + "'");
				}
				// Checked before the value rules, so Config on a class is reported as unsupported
				// even when it has no value.
				if (Rule->Unsupported)
				{
					throw FHeaderToolError(File, Specifier.Line, Rule->Unsupported);
				}
				// Lookup ignores case and Seen holds canonical names, so Transient followed by
				// transient is caught as a repeat.
				if (std::find(Seen.begin(), Seen.end(), Rule->Name) != Seen.end())
				{
					throw FHeaderToolError(File, Specifier.Line, std::string("specifier '") + Rule->Name + "' is given twice");
				}
				Seen.push_back(Rule->Name);
				if (Rule->Value == EValue::None && Specifier.Value)
				{
					throw FHeaderToolError(File, Specifier.Line, std::string("specifier '") + Rule->Name + "' takes no value");
				}
				if (Rule->Value == EValue::Required && (!Specifier.Value || Specifier.Value->empty()))
				{
					throw FHeaderToolError(File, Specifier.Line, std::string("specifier '") + Rule->Name + "' needs a value");
				}
				// Example: EditAnywhere then VisibleAnywhere share the group Edit, so the second
				// throws and names EditAnywhere. Specifiers without a group never clash.
				if (Rule->Group)
				{
					for (const auto& [Group, Name] : GroupsSeen)
					{
						if (Group == Rule->Group)
						{
							throw FHeaderToolError(File, Specifier.Line, std::string("'") + Rule->Name + "' cannot be combined with '" + Name + "'");
						}
					}
					GroupsSeen.emplace_back(Rule->Group, Rule->Name);
				}
				for (const char* Flag : Rule->Flags)
				{
					Flags.insert(Flag);
					if (Rule->bCompiledIn)
					{
						CompiledIn.insert(Flag);
					}
				}
				for (const auto& [Key, Value] : Rule->MetaData)
				{
					AddMetaData(MetaData, Key, Value, Specifier.Line, File);
				}
				if (Rule->Value == EValue::Required)
				{
					// A specifier with a value is metadata under its own name, e.g. Category.
					AddMetaData(MetaData, Rule->Name, *Specifier.Value, Specifier.Line, File);
				}
			}
			// The meta=(...) entries come after all specifiers, so a key that repeats metadata a
			// specifier already wrote, such as Category, is rejected. A bare key is stored with an
			// empty value.
			for (const FSpecifier& Entry : List.MetaData)
			{
				AddMetaData(MetaData, Entry.Name, Entry.Value.value_or(std::string()), Entry.Line, File);
			}
			return CompiledIn;
		}

		// Accepts a whole number with an optional leading '+', which std::from_chars alone
		// rejects. '+5' gives 5. '', '+', ' 5' and '5px' give nullopt, because nothing was read or
		// characters remain.
		std::optional<double> ParseNumber(const std::string& Text)
		{
			double Value = 0.0;
			const char* Begin = Text.data();
			const char* End = Text.data() + Text.size();
			if (Begin != End && *Begin == '+')
			{
				++Begin;
			}
			const auto [Ptr, Error] = std::from_chars(Begin, End, Value);
			if (Begin == End || Error != std::errc() || Ptr != End)
			{
				return std::nullopt;
			}
			return Value;
		}

		// Matches the key exactly. Metadata written by a specifier, or a key spelled in another
		// case, falls back to the given line.
		int LineOfMetaData(const FSpecifierList& List, const std::string& Key, int Fallback)
		{
			for (const FSpecifier& Entry : List.MetaData)
			{
				if (Entry.Name == Key)
				{
					return Entry.Line;
				}
			}
			return Fallback;
		}
	} // namespace

	// Unlike functions and properties, the class also keeps the compiled-in subset, which the
	// generated header publishes as StaticClassFlags.
	void ApplyClassSpecifiers(const FSpecifierList& List, FClassModel& Class, const std::string& File)
	{
		const FFlags CompiledIn = Apply(List, ClassRules(), "class", Class.ClassFlags, Class.MetaData, File);
		Class.StaticClassFlags.insert(CompiledIn.begin(), CompiledIn.end());
	}

	void ApplyFunctionSpecifiers(const FSpecifierList& List, FFunctionModel& Function, const std::string& File)
	{
		Apply(List, FunctionRules(), "function", Function.Flags, Function.MetaData, File);
	}

	void ApplyPropertySpecifiers(const FSpecifierList& List, FPropertyModel& Property, const std::string& File)
	{
		Apply(List, PropertyRules(), "property", Property.Flags, Property.MetaData, File);

		// The details panel reads these as numbers; a typo would silently disable the clamp.
		std::optional<double> Bounds[2];
		// Only the Clamp pair is compared below. UIMin and UIMax are checked only for being
		// numbers.
		const char* const BoundKeys[2] = {"ClampMin", "ClampMax"};
		for (const char* Key : {"ClampMin", "ClampMax", "UIMin", "UIMax"})
		{
			// Metadata keys are names, so the engine finds them whatever their case.
			const auto It = std::find_if(Property.MetaData.begin(), Property.MetaData.end(), [Key](const auto& Pair) { return EqualsIgnoreCase(Pair.first, Key); });
			if (It == Property.MetaData.end())
			{
				continue;
			}
			const int Line = LineOfMetaData(List, It->first, Property.Line);
			// Tested before parsing, so any of these keys on a bool is an error, even with a
			// numeric value.
			if (Property.Type == EPropertyType::Bool)
			{
				throw FHeaderToolError(File, Line, std::string(Key) + " applies to numbers, and '" + Property.Name + "' is a bool");
			}
			const std::optional<double> Value = ParseNumber(It->second);
			if (!Value)
			{
				throw FHeaderToolError(File, Line, std::string(Key) + " of '" + Property.Name + "' is not a number: \"" + It->second + "\"");
			}
			for (int Index = 0; Index < 2; ++Index)
			{
				if (EqualsIgnoreCase(It->first, BoundKeys[Index]))
				{
					Bounds[Index] = Value;
				}
			}
		}
		// Example: ClampMin=10 with ClampMax=5 throws at the ClampMax entry. Equal bounds pass.
		if (Bounds[0] && Bounds[1] && *Bounds[0] > *Bounds[1])
		{
			throw FHeaderToolError(File, LineOfMetaData(List, "ClampMax", Property.Line), "ClampMin of '" + Property.Name + "' is greater than its ClampMax");
		}

		const bool bBlueprintVisible = Property.Flags.count("CPF_BlueprintVisible") != 0;
		// Only the presence of the exact key AllowPrivateAccess is tested; its value is not read.
		if (bBlueprintVisible && Property.Access == EAccess::Private && Property.MetaData.count("AllowPrivateAccess") == 0)
		{
			throw FHeaderToolError(File, Property.Line,
			                       "'" + Property.Name + "' is private and Blueprint-visible; make it protected or public, or add meta=(AllowPrivateAccess=\"true\")");
		}
	}
} // namespace HeaderTool
