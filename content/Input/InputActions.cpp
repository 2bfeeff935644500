/*
 * Supplies the action names that input may drive and the key and controller table bound to them.
 * LoadBindings reads the built-in table first, then the player's own file, and swaps the second in
 * only if it can be read and binds something. Both reads are checked against Names(), so a new
 * action has to be listed there.
 */
#include "content/Input/InputActions.h"

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/Utils/Constants.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace Content {

namespace {

// Whether the table binds at least one of the game's actions to a key or a controller input.
bool BindsAnAction(const Engine::InputBindings& bindings) {
    // An entry with an empty action counts as unbound, so a table whose entries are all cleared
    // gives false.
    for (const auto& key : bindings.keys)
        if (!key.action.empty()) return true;
    for (const auto& pad : bindings.pad)
        if (!pad.action.empty()) return true;
    return false;
}

} // namespace

const std::vector<std::string_view>& InputActions::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (int i = 0; i < Project::Constants::InputCount; ++i)
            out.push_back(Project::Constants::InputName(static_cast<Project::Constants::Input>(i)));
        out.insert(out.end(), {"Pause", "LookHorizontal", "LookVertical", "LargeMap", "Map Move X", "Map Move Y", "Map Zoom"});
        // Static because the list keeps views of these names after the lambda has returned; a
        // local object could take their text with it.
        static const Engine::EventSystem::NavigationActions menu;
        out.insert(out.end(), {menu.up, menu.down, menu.left, menu.right, menu.horizontal, menu.vertical, menu.submit,
                               Project::ScreenNavigation::CancelButton});
        return out;
    }();
    return names;
}

std::filesystem::path InputActions::BindingsFile() {
    return Engine::Resources::Directory().parent_path() / "Input" / "Bindings.json";
}

Engine::InputBindings InputActions::LoadBindings() {
    Engine::InputBindings bindings;
    std::string text;
    // A failed read is only logged: the table stays as constructed and the player's file still
    // gets its turn.
    if (!Engine::Resources::ReadFile(BindingsFile(), text)) Engine::Log::Error("Input bindings: cannot read " + BindingsFile().string());
    else bindings.Read(text, Names());
    auto own = Engine::Application::PersistentDataPath() / "Bindings.json";
    if (std::filesystem::exists(own)) {
        // Reading goes into a copy, so a file that turns out to be unusable leaves the built-in
        // table as it was.
        Engine::InputBindings override = bindings;
        if (!Engine::Resources::ReadFile(own, text)) Engine::Log::Error("Input bindings: cannot read " + own.string());
        else if (!override.Read(text, Names())) {
        } else if (!BindsAnAction(override)) {
            // Taking it would leave the player without a single working key.
            Engine::Log::Error("Input bindings: " + own.string() + " binds none of the game's actions; using the built-in table");
        } else {
            bindings = std::move(override);
        }
    }
    return bindings;
}

} // namespace Content
