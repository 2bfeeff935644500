/*
 * Names the store's directory: "QuickDB" under the application's persistent data path. Nothing is
 * created on disk here.
 */
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"

#include "engine/core/Application.h"

namespace NorvixGames::QuickDatabase {

std::filesystem::path QuickDBConstants::DATABASE_PATH() { return Engine::Application::PersistentDataPath() / "QuickDB"; }

} // namespace NorvixGames::QuickDatabase
