#pragma once

#include "HAL/Platform.h"

class CORE_API FArchive
{
public:
	virtual ~FArchive() = default;
	virtual void Serialize(void* V, int64 Length) = 0;
	// Flushes and closes; false when anything written through the archive failed.
	virtual bool Close() { return !bError; }
	virtual int64 TotalSize() { return -1; }
	virtual int64 Tell() { return -1; }
	bool IsError() const { return bError; }
	void SetError() { bError = true; }

protected:
	bool bError = false;
};
