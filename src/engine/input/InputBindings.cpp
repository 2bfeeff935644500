/*
 * Turns the JSON binding table into lists of key, pad and mouse bindings, and hands the key part
 * to Input. Read checks action names against the caller's list and controls against the key names
 * and the two pad lists, logging what it skips. Nothing reaches the engine until Apply is called,
 * and Apply passes on the key bindings alone; the pad and mouse entries stay here as data for
 * whoever reads them.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace Engine {

namespace {

bool Contains(const std::vector<std::string_view>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void Fail(const std::string& message) { Log::Error("Input bindings: " + message); }

// The entries of one action: a list of strings, or a single string.
std::vector<std::string> Entries(const nlohmann::json& value) {
    std::vector<std::string> out;
    if (value.is_string()) out.push_back(value.get<std::string>());
    // An item that is no string becomes an empty entry instead of being dropped, so in the pad
    // section it still reaches the check there and is reported as unknown.
    if (value.is_array())
        for (auto& item : value)
            out.push_back(item.is_string() ? item.get<std::string>() : std::string{});
    return out;
}

// "A/D" splits at the first slash into negative A and positive D, and both halves must parse or
// the entry is refused. Without a slash, negative stays None, which is what IsAxis later uses to
// tell a button from an axis.
std::optional<InputBindings::KeyBinding> ParseKey(const std::string& action, const std::string& entry) {
    InputBindings::KeyBinding binding{action};
    auto slash = entry.find('/');
    if (slash == std::string::npos) {
        auto key = KeyNames::Parse(entry);
        if (!key) return std::nullopt;
        binding.key = *key;
        return binding;
    }
    auto negative = KeyNames::Parse(std::string_view(entry).substr(0, slash));
    auto positive = KeyNames::Parse(std::string_view(entry).substr(slash + 1));
    if (!negative || !positive) return std::nullopt;
    binding.negative = *negative;
    binding.key = *positive;
    return binding;
}

} // namespace

const std::vector<std::string_view>& InputBindings::PadButtons() {
    static const std::vector<std::string_view> buttons = {
        "A", "B", "X", "Y", "Back", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
        "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
    return buttons;
}

const std::vector<std::string_view>& InputBindings::PadAxes() {
    static const std::vector<std::string_view> axes = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger",
                                                       "RightTrigger"};
    return axes;
}

bool InputBindings::Read(std::string_view json, const std::vector<std::string_view>& knownActions) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail("the table is not a JSON object; the bindings stay as they were");
        return false;
    }
    // Filled on the side and moved over this table at the end, so the early return above leaves
    // the old bindings whole. Sections absent from the JSON end up empty; they do not keep their
    // former entries.
    InputBindings read;
    auto known = [&](const std::string& section, const std::string& action) {
        if (Contains(knownActions, action)) return true;
        std::string list;
        for (auto name : knownActions) list += (list.empty() ? "" : ", ") + std::string(name);
        Fail("unknown action '" + action + "' in \"" + section + "\" (known: " + list + ")");
        return false;
    };
    if (auto it = root.find("keys"); it != root.end() && it->is_object())
        for (auto& [action, value] : it->items()) {
            if (!known("keys", action)) continue;
            for (auto& entry : Entries(value)) {
                if (auto binding = ParseKey(action, entry)) read.keys.push_back(*binding);
                else Fail("unknown key '" + entry + "' for '" + action + "'");
            }
        }
    if (auto it = root.find("pad"); it != root.end() && it->is_object())
        for (auto& [action, value] : it->items()) {
            if (!known("pad", action)) continue;
            for (auto& entry : Entries(value)) {
                bool inverted = !entry.empty() && entry[0] == '-';
                std::string control = inverted ? entry.substr(1) : entry;
                // "-LeftY" gives control LeftY with inverted set. The sign makes sense for axes
                // alone, so "-A" is refused although "A" is a valid button.
                bool axis = Contains(PadAxes(), control);
                if ((!axis && (inverted || !Contains(PadButtons(), control))))
                    Fail("unknown controller input '" + entry + "' for '" + action + "'");
                else read.pad.push_back({action, control, inverted});
            }
        }
    if (auto it = root.find("mouse"); it != root.end() && it->is_object())
        for (auto& [motion, value] : it->items()) {
            // A value that is no string turns into an empty action name, which then goes through
            // the same known-action check as a misspelt one.
            std::string action = value.is_string() ? value.get<std::string>() : std::string{};
            if (motion != "X" && motion != "Y") Fail("unknown mouse motion '" + motion + "'");
            else if (known("mouse", action)) (motion == "X" ? read.mouseX : read.mouseY) = action;
        }
    *this = std::move(read);
    return true;
}

void InputBindings::Apply() const {
    // Binding appends to what a name already has, so without this a second Apply would stack the
    // new keys on top of the old ones.
    Input::ClearBindings();
    for (auto& binding : keys) {
        if (binding.IsAxis()) Input::BindAxis(binding.action, binding.negative, binding.key);
        else Input::BindButton(binding.action, binding.key);
    }
}

std::vector<std::string> InputBindings::KeysOf(std::string_view action) const {
    std::vector<std::string> out;
    for (auto& binding : keys)
        if (binding.action == action)
            out.push_back(binding.IsAxis() ? std::string(KeyNames::Name(binding.negative)) + "/" +
                                                 std::string(KeyNames::Name(binding.key))
                                           : std::string(KeyNames::Name(binding.key)));
    return out;
}

} // namespace Engine
