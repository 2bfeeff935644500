/*
 * Forwards to QuickDB for objects that persist themselves, holding no state; the object's SaveKey
 * picks the record.
 */
#pragma once
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"

namespace NorvixGames::QuickDatabase {

// item.Save(), item.Load(), item.HasSave(), item.Delete() on any ISaveLoad<T>.
class ISaveLoadExtensions {
public:
    // T is deduced from the ISaveLoad base, so a class that implements it for two record types
    // must have T named in the call.
    template <class T>
    static void Save(ISaveLoad<T>& obj) { QuickDB::Save(obj); }

    template <class T>
    static void Load(ISaveLoad<T>& obj) { QuickDB::Load(obj); }

    template <class T>
    static bool HasSave(const ISaveLoad<T>& obj) { return QuickDB::HasSave(obj); }

    template <class T>
    static void Delete(const ISaveLoad<T>& obj) { QuickDB::Delete(obj); }
};

} // namespace NorvixGames::QuickDatabase
