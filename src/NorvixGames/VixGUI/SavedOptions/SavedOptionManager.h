#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::VixGUI {

// A static holder of one saved choice among the keyed options of a settings asset. The family
// names the pieces:
//     using Option = ...;      a record with a text `Key`
//     using Settings = ...;    a settings asset with a static GetInstance()
//     static constexpr const char* SaveKey = "...";
//     static const std::string& InitialKey(const Settings&);
//     static const std::vector<Option>& Options(const Settings&);
// The current option is the option whose key is saved, else the initial one. Without either the
// manager has no current option and logs that once per run.
template <class Family>
class SavedOptionManager {
public:
    using Option = typename Family::Option;
    using SettingsAsset = typename Family::Settings;

    struct SaveData {
        std::string value;
        ENGINE_FIELDS(value)
    };

    // Raised after every change of the choice.
    static Engine::Event<>& OnChange() { return GetState().onChange; }

    // Nothing when the asset is missing.
    static SettingsAsset* Settings() { return SettingsAsset::GetInstance(); }

    // Empty when the asset is missing.
    static const std::vector<Option>& GetOptions() {
        static const std::vector<Option> none;
        auto* settings = Settings();
        return settings ? Family::Options(*settings) : none;
    }
    static std::vector<std::string> GetOptionKeys() {
        std::vector<std::string> keys;
        for (const auto& option : GetOptions()) keys.push_back(option.Key);
        return keys;
    }
    // The first option whose key is exactly `key`.
    static const Option* GetOption(std::string_view key) {
        for (const auto& option : GetOptions())
            if (option.Key == key) return &option;
        return nullptr;
    }
    static const Option* GetInitialOption() {
        auto* settings = Settings();
        return settings ? GetOption(Family::InitialKey(*settings)) : nullptr;
    }

    // Reads the saved record on every call and never writes.
    static const Option* Current() {
        auto* settings = Settings();
        if (!settings) {
            ReportOnce(SettingsName() + " not found");
            return nullptr;
        }
        const std::string& initialKey = Family::InitialKey(*settings);
        const SaveData record = QuickDatabase::QuickDB::Get<SaveData>(Family::SaveKey, SaveData{initialKey});
        if (const Option* saved = GetOption(record.value)) return saved;
        if (const Option* initial = GetOption(initialKey)) return initial;
        ReportOnce(SettingsName() + " has no option for the initial key \"" + initialKey + "\"");
        return nullptr;
    }
    // Saves the option's key at once, then raises OnChange.
    static void SetCurrent(const Option& option) {
        QuickDatabase::QuickDB::Set<SaveData>(Family::SaveKey, SaveData{option.Key});
        OnChange().Raise();
    }

private:
    struct State {
        Engine::Event<> onChange;
        bool reported = false;
    };
    static State& GetState() {
        static State state;
        static const bool hooked = (Engine::Runtime::AddShutdownHook([] {
                                        state.onChange.Clear();
                                        state.reported = false;
                                    }),
                                    true);
        (void)hooked;
        return state;
    }
    static std::string SettingsName() { return Engine::Detail::TypeName(typeid(SettingsAsset).name()); }
    static void ReportOnce(const std::string& message) {
        auto& state = GetState();
        if (state.reported) return;
        state.reported = true;
        Engine::Log::Error(message);
    }
};

} // namespace NorvixGames::VixGUI
