#pragma once
#include <optional>
#include <string>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::CurrencySystem {

struct GameCurrencySaveData {
    float Value = 0.f;
    ENGINE_FIELDS(Value)
};

// One currency: its value, display format, sounds, change notice and saved record.
class GameCurrency : public QuickDatabase::ISaveLoad<GameCurrencySaveData> {
public:
    static constexpr const char* TEMP_DECIMAL_SEPERATOR = "|";

    GameCurrency();

    std::string Identifier;
    float initialValue = 0.f;
    std::string Name;
    int Decimals = 0;
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
    std::string Prefix;
    std::string Suffix;
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Ref<AudioSystem::AudioType> incrementAudio;
    Engine::Ref<AudioSystem::AudioType> decrementAudio;

    // (oldValue, newValue), after every SetValue.
    Engine::Event<float, float> OnValueChange;

    float Value() const { return value; }

    void SetValueWithoutNotify(float newValue);
    void SetValue(float newValue);
    bool HasMoney(float requiredMoney) const { return requiredMoney <= value; }
    // Negative or non-finite amounts are logged and change nothing; Decrease does not check funds.
    void Increase(float amount, bool autoSave);
    void Decrease(float amount, bool autoSave);
    void SaveValue();
    void LoadValue();
    void Initialize() { LoadValue(); }

    std::string ToStringVal(float amount, int decimals, bool addPrefix, bool addSuffix, bool addThousandSeparator) const;
    std::string ToStringVal(float amount, bool addPrefix, bool addSuffix, bool addThousandSeparator) const {
        return ToStringVal(amount, Decimals, addPrefix, addSuffix, addThousandSeparator);
    }
    std::string ToStringVal(bool addPrefix, bool addSuffix) const {
        return ToStringVal(value, Decimals, addPrefix, addSuffix, true);
    }

    bool Equals(const GameCurrency& other) const { return Identifier == other.Identifier; }

    std::string SaveKey() const override { return Identifier; }
    GameCurrencySaveData OnSave() override;
    void OnLoad(std::optional<GameCurrencySaveData> record) override;

    ENGINE_FIELDS(Identifier, initialValue, Name, Decimals, DecimalSeparator, ThousandSeparator, Prefix, Suffix)

private:
    bool CheckAmount(float amount) const;
    bool CheckResult(float amount, float result) const;

    float value = 0.f;
    GameCurrencySaveData data;
};

} // namespace NorvixGames::CurrencySystem
