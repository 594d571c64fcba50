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

	// Lets a commandlet make an engine of its own before the launch code makes the editor's.
	virtual void CreateCustomEngine(const FString& /*Params*/) {}
};
