#pragma once

#include "CoreMinimal.h"
#include "Misc/Parse.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

// A program that runs inside the editor process instead of the editor's user interface, named on
// the command line with -run=NAME. Derive from it and override Main; the constructor sets the flags
// that tell the launch code how to run it.
class ENGINE_API UCommandlet : public UObject
{
public:
	typedef UObject Super;
	typedef UCommandlet ThisClass;
	static UClass* StaticClass();
	// The engine's flags: server, client and editor on, error count and progress shown, the result
	// not taken as the exit code.
	UCommandlet();
	UCommandlet(FVTableHelper& Helper)
	    : Super(Helper)
	{
	}

	// What the commandlet does, how to call it and where to read more; the help commandlet prints them.
	FString HelpDescription;
	FString HelpUsage;
	FString HelpWebLink;
	TArray<FString> HelpParamNames;
	TArray<FString> HelpParamDescriptions;

	uint32 IsServer : 1;
	uint32 IsClient : 1;
	uint32 IsEditor : 1;
	uint32 LogToConsole : 1;
	uint32 ShowErrorCount : 1;
	uint32 ShowProgress : 1;
	uint32 FastExit : 1;
	uint32 UseCommandletResultAsExitCode : 1;

	// Runs the commandlet on its command line (the project argument removed, -run=NAME kept); the
	// result is the process's exit code.
	virtual int32 Main(const FString& /*Params*/) { return 0; }

	// Splits a command line into tokens and switches: a token starting with '-' is a switch, stored
	// without the dash.
	static void ParseCommandLine(const TCHAR* CmdLine, TArray<FString>& Tokens, TArray<FString>& Switches)
	{
		FString NextToken;
		while (FParse::Token(CmdLine, NextToken, false))
		{
			if (NextToken[0] == TCHAR('-'))
			{
				Switches.Add(NextToken.Mid(1));
			}
			else
			{
				Tokens.Add(NextToken);
			}
		}
	}

	// As above, and a switch Key=Value moves to Params, split at its first '=' with the quotes
	// trimmed from the value. The switches are walked from the last, so of two with the same key the
	// first one's value is kept.
	static void ParseCommandLine(const TCHAR* CmdLine, TArray<FString>& Tokens, TArray<FString>& Switches, TMap<FString, FString>& Params)
	{
		ParseCommandLine(CmdLine, Tokens, Switches);
		for (int32 SwitchIdx = Switches.Num() - 1; SwitchIdx >= 0; --SwitchIdx)
		{
			const FString& Switch = Switches[SwitchIdx];
			int32 Equals = INDEX_NONE;
			if (Switch.FindChar(TCHAR('='), Equals))
			{
				FString Value = Switch.Mid(Equals + 1);
				if (Value.Len() > 0 && Value[0] == TCHAR('"'))
				{
					Value = Value.Mid(1);
				}
				if (Value.Len() > 0 && Value[Value.Len() - 1] == TCHAR('"'))
				{
					Value = Value.Left(Value.Len() - 1);
				}
				Params.Add(Switch.Left(Equals), Value);
				Switches.RemoveAt(SwitchIdx);
			}
		}
	}

	// Lets a commandlet make an engine of its own before the launch code makes the editor's.
	virtual void CreateCustomEngine(const FString& /*Params*/) {}
};
