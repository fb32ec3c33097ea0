// Native build: every file is read as a plain file, so none has storages.
#include "storage_elements.h"

bool ReadRootClassId(const DocFile*, StorageClassId*)
{
    return false;
}

std::vector<StorageElement> ReadStorageElements(const DocFile*, IStorage*)
{
    return {};
}
