#include "Writer.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		std::string JoinFlags(const FFlags& Flags, const char* None)
		{
			if (Flags.empty())
			{
				return None;
			}
			std::string Text;
			for (const std::string& Flag : Flags)
			{
				Text += (Text.empty() ? "" : " | ") + Flag;
			}
			return Text;
		}

		std::string Identifier(const std::string& Text)
		{
			std::string Result;
			for (const char C : Text)
			{
				Result += std::isalnum((unsigned char)C) ? C : '_';
			}
			return Result;
		}

		std::string FileId(const FHeaderModel& Header)
		{
			return "FID_" + Identifier(Header.Module + "/" + Header.ModuleRelativePath);
		}

		std::string Literal(const std::string& Text)
		{
			return "TEXT(\"" + EscapeForLiteral(Text) + "\")";
		}

		std::string PackageName(const std::string& Module)
		{
			return "/Script/" + Module;
		}

		std::string PackageFunction(const std::string& Module)
		{
			return "Z_Construct_UPackage_" + Identifier(PackageName(Module));
		}

		std::string Statics(const FClassModel& Class)
		{
			return "Z_Construct_UClass_" + Class.Name + "_Statics";
		}

		void WriteMetaDataArray(std::ostringstream& Out, const std::string& Name, const FMetaData& MetaData)
		{
			Out << "\tstatic constexpr StandIn::CodeGen::FMetaDataPairParam " << Name << "[] = {\n";
			for (const auto& [Key, Value] : MetaData)
			{
				Out << "\t\t{" << Literal(Key) << ", " << Literal(Value) << "},\n";
			}
			Out << "\t};\n";
		}

		const char* PropertyGenFlag(EPropertyType Type)
		{
			switch (Type)
			{
			case EPropertyType::Float:
				return "Float";
			case EPropertyType::Int32:
				return "Int";
			case EPropertyType::Bool:
				return "Bool";
			}
			return "";
		}

		void WriteClass(std::ostringstream& Out, const FClassModel& Class, const std::string& Module)
		{
			const std::string& N = Class.Name;
			const std::string S = Statics(Class);
			Out << "\n// " << N << "\n";
			for (const FFunctionModel& Function : Class.Functions)
			{
				Out << "DEFINE_FUNCTION(" << N << "::exec" << Function.Name << ")\n{\n";
				Out << "\tP_FINISH;\n\tP_NATIVE_BEGIN;\n\tP_THIS->" << Function.Name << "();\n\tP_NATIVE_END;\n}\n\n";
			}

			Out << "struct " << S << "\n{\n";
			if (!Class.IsAbstract())
			{
				Out << "\tstatic UObject* Construct() { return new " << N << "(); }\n";
			}
			WriteMetaDataArray(Out, "Class_MetaData", Class.MetaData);
			for (const FFunctionModel& Function : Class.Functions)
			{
				WriteMetaDataArray(Out, "Function_" + Function.Name + "_MetaData", Function.MetaData);
			}
			for (const FPropertyModel& Property : Class.Properties)
			{
				WriteMetaDataArray(Out, "Property_" + Property.Name + "_MetaData", Property.MetaData);
			}
			if (!Class.Functions.empty())
			{
				Out << "\tstatic constexpr StandIn::CodeGen::FFunctionParams Functions[] = {\n";
				for (const FFunctionModel& Function : Class.Functions)
				{
					const std::string Meta = "Function_" + Function.Name + "_MetaData";
					Out << "\t\t{" << Literal(Function.Name) << ", &" << N << "::exec" << Function.Name << ", " << JoinFlags(Function.Flags, "FUNC_None") << ", " << Meta
					    << ", (int32)std::size(" << Meta << ")},\n";
				}
				Out << "\t};\n";
			}
			if (!Class.Properties.empty())
			{
				Out << "\tstatic constexpr StandIn::CodeGen::FPropertyParams Properties[] = {\n";
				for (const FPropertyModel& Property : Class.Properties)
				{
					const std::string Meta = "Property_" + Property.Name + "_MetaData";
					Out << "\t\t{" << Literal(Property.Name) << ", StandIn::CodeGen::EPropertyGenFlags::" << PropertyGenFlag(Property.Type) << ", "
					    << JoinFlags(Property.Flags, "CPF_None") << ", (int32)offsetof(" << N << ", " << Property.Name << "), " << Meta << ", (int32)std::size(" << Meta << ")},\n";
				}
				Out << "\t};\n";
			}
			Out << "\tstatic constexpr StandIn::CodeGen::FClassParams ClassParams = {\n";
			Out << "\t\t" << Literal(Class.ShortName()) << ",\n";
			Out << "\t\t&" << Class.SuperName << "::StaticClass,\n";
			Out << "\t\t&" << PackageFunction(Module) << ",\n";
			Out << "\t\t" << Literal(PackageName(Module)) << ",\n";
			Out << "\t\t" << JoinFlags(Class.ClassFlags, "CLASS_None") << ",\n";
			Out << "\t\tCASTCLASS_None,\n";
			Out << "\t\t" << (Class.IsAbstract() ? "nullptr" : "&Construct") << ",\n";
			Out << "\t\t" << (Class.Functions.empty() ? "nullptr, 0" : "Functions, (int32)std::size(Functions)") << ",\n";
			Out << "\t\t" << (Class.Properties.empty() ? "nullptr, 0" : "Properties, (int32)std::size(Properties)") << ",\n";
			Out << "\t\tClass_MetaData, (int32)std::size(Class_MetaData),\n";
			Out << "\t};\n};\n\n";

			Out << "UClass* " << N << "::StaticClass()\n{\n";
			Out << "\tstatic UClass* Class = StandIn::CodeGen::ConstructUClass(" << S << "::ClassParams);\n";
			Out << "\treturn Class;\n}\n\n";
			if (!Class.bDeclaresDefaultConstructor)
			{
				Out << N << "::" << N << "()\n{\n}\n\n";
			}
			Out << N << "::" << N << "(FVTableHelper& Helper)\n\t: Super(Helper)\n{\n}\n\n";
			if (!Class.bDeclaresDestructor)
			{
				Out << N << "::~" << N << "()\n{\n}\n\n";
			}
			Out << "static FRegisterCompiledInClass Z_CompiledInDefer_UClass_" << N << "(&" << N << "::StaticClass);\n";
		}
	} // namespace

	std::string EscapeForLiteral(const std::string& Text)
	{
		std::string Out;
		for (const char C : Text)
		{
			switch (C)
			{
			case '\\':
				Out += "\\\\";
				break;
			case '"':
				Out += "\\\"";
				break;
			case '\n':
				Out += "\\n";
				break;
			case '\t':
				Out += "\\t";
				break;
			case '\r':
				Out += "\\r";
				break;
			default:
				if ((unsigned char)C < 0x20)
				{
					char Octal[8];
					std::snprintf(Octal, sizeof(Octal), "\\%03o", (unsigned)(unsigned char)C);
					Out += Octal;
				}
				else
				{
					// UTF-8 passes through: the compiler turns it into UTF-16 for TEXT().
					Out += C;
				}
			}
		}
		return Out;
	}

	std::string WriteGeneratedHeader(const FHeaderModel& Header)
	{
		const std::string Id = FileId(Header);
		std::string Guard = Identifier(Header.Module);
		for (char& C : Guard)
		{
			C = (char)std::toupper((unsigned char)C);
		}
		// Appended piece by piece: GCC 12 at -O3 misreads "_" + std::string as an overlapping copy.
		Guard += '_';
		Guard += Identifier(Header.BaseName);
		Guard += "_generated_h";

		std::ostringstream Out;
		Out << "// Generated by the header tool from " << Header.ModuleRelativePath << ". Do not edit.\n";
		Out << "#include \"UObject/ObjectMacros.h\"\n#include \"UObject/Script.h\"\n\n";
		Out << "#ifdef " << Guard << "\n";
		Out << "#error \"" << Header.BaseName << ".generated.h already included, missing '#pragma once' in " << Header.BaseName << ".h\"\n";
		Out << "#endif\n";
		Out << "#define " << Guard << "\n\n";
		Out << "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " << Id << "\n";
		for (const FClassModel& Class : Header.Classes)
		{
			const std::string& N = Class.Name;
			Out << "\nstruct " << Statics(Class) << ";\n\n";
			Out << "#define " << Id << "_" << Class.GeneratedBodyLine << "_GENERATED_BODY \\\n";
			Out << "public: \\\n";
			Out << "\ttypedef " << Class.SuperName << " Super; \\\n";
			Out << "\ttypedef " << N << " ThisClass; \\\n";
			Out << "\tstatic constexpr EClassFlags StaticClassFlags = " << JoinFlags(Class.StaticClassFlags, "CLASS_None") << "; \\\n";
			Out << "\tstatic constexpr EClassCastFlags StaticClassCastFlags = CASTCLASS_None; \\\n";
			Out << "\tstatic const TCHAR* StaticPackage() { return " << Literal(PackageName(Header.Module)) << "; } \\\n";
			Out << "\tstatic UClass* StaticClass(); \\\n";
			for (const FFunctionModel& Function : Class.Functions)
			{
				Out << "\tDECLARE_FUNCTION(exec" << Function.Name << "); \\\n";
			}
			if (!Class.bDeclaresDefaultConstructor)
			{
				Out << "\t" << N << "(); \\\n";
			}
			Out << "\t" << N << "(FVTableHelper& Helper); \\\n";
			if (!Class.bDeclaresDestructor)
			{
				Out << "\tvirtual ~" << N << "(); \\\n";
			}
			Out << "private: \\\n";
			Out << "\tfriend struct " << Statics(Class) << ";\n";
		}
		return Out.str();
	}

	std::string WriteGeneratedCpp(const std::vector<FHeaderModel>& Headers, const std::string& Module, bool bEditorOnly)
	{
		std::ostringstream Out;
		Out << "// Generated by the header tool for the module " << Module << ". Do not edit.\n";
		Out << "#include \"UObject/GeneratedCppIncludes.h\"\n";
		for (const FHeaderModel& Header : Headers)
		{
			Out << "#include \"" << Header.IncludePath << "\"\n";
		}
		Out << "\n#include <iterator>\n\n";
		// Pushed and popped: in a unity file the module's own sources follow this one.
		Out << "// The offsets of members of classes with virtual functions, which both compilers compute.\n";
		Out << "#pragma GCC diagnostic push\n";
		Out << "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";
		Out << "static UPackage* " << PackageFunction(Module) << "()\n{\n";
		Out << "\tstatic UPackage* Package = StandIn::CodeGen::ConstructUPackage({" << Literal(PackageName(Module)) << ", "
		    << (bEditorOnly ? "PKG_CompiledIn | PKG_EditorOnly" : "PKG_CompiledIn") << "});\n";
		Out << "\treturn Package;\n}\n";
		for (const FHeaderModel& Header : Headers)
		{
			for (const FClassModel& Class : Header.Classes)
			{
				WriteClass(Out, Class, Module);
			}
		}
		Out << "\n#pragma GCC diagnostic pop\n";
		return Out.str();
	}
} // namespace HeaderTool
