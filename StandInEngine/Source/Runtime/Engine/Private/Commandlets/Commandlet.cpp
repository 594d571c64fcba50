/*
 * Gives the commandlet base class a single UClass, built on first request under /Script/Engine as
 * abstract and transient. It also sets a new commandlet's defaults: server, client and editor on,
 * errors and progress shown, no console log, no fast exit, and the exit code not taken from the
 * result.
 */
#include "Commandlets/Commandlet.h"

UClass* UCommandlet::StaticClass()
{
	static UClass* Class = new UClass(TEXT("Commandlet"), UObject::StaticClass(), TEXT("/Script/Engine"),
	                                  CLASS_Native | CLASS_Intrinsic | CLASS_Abstract | CLASS_Transient | CLASS_MinimalAPI, CASTCLASS_None, nullptr);
	return Class;
}
static FRegisterCompiledInClass Z_Register_UCommandlet(&UCommandlet::StaticClass);

UCommandlet::UCommandlet()
{
	IsServer = true;
	IsClient = true;
	IsEditor = true;
	LogToConsole = false;
	ShowErrorCount = true;
	ShowProgress = true;
	FastExit = false;
	UseCommandletResultAsExitCode = false;
}
