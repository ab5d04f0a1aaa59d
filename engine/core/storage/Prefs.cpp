/*
 * Forwards each static call to the preferences store of the current world. The store is looked up
 * anew every time, so a switch of world takes effect with the next call.
 */
#include "engine/core/storage/Prefs.h"

#include "engine/core/world/World.h"

namespace engine {

namespace {
// Returned by reference, so setters and Save() reach the world's own store.
Preferences& P() { return World::Current().Prefs(); }
}  // namespace

std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return P().GetString(key, fallback); }
int Prefs::GetInt(const std::string& key, int fallback) { return P().GetInt(key, fallback); }
float Prefs::GetFloat(const std::string& key, float fallback) { return P().GetFloat(key, fallback); }
void Prefs::SetString(const std::string& key, const std::string& value) { P().SetString(key, value); }
void Prefs::SetInt(const std::string& key, int value) { P().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { P().SetFloat(key, value); }
bool Prefs::HasKey(const std::string& key) { return P().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { P().DeleteKey(key); }
void Prefs::DeleteAll() { P().DeleteAll(); }
bool Prefs::Save() { return P().Save(); }

}  // namespace engine
