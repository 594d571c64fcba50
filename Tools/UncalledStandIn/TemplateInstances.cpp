// Every member of the stand-in's class templates, instantiated for the types the plugin uses them
// with, so that Tools/FindUncalledStandIn.sh sees the members nothing calls. Built only by that
// script.
#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

template struct TJsonPrintPolicy<TCHAR>;
template struct TPrettyJsonPrintPolicy<TCHAR>;
template class TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;
template class TJsonStringWriter<TPrettyJsonPrintPolicy<TCHAR>>;
template class TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;
template class TJsonReader<TCHAR>;
template class TJsonReaderFactory<TCHAR>;
