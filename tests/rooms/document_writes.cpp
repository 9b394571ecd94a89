// The flow tests' observer of the storage document's writes, in this program too.
#include "flow/document_writes.cpp"
