#pragma once
#include <optional>
#include <string>
#include <vector>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "NorvixGames/CurrencySystem/StoredRecord.h"
#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::CurrencySystem {

struct GameCurrencySaveData {
    float Value = 0.f;
    ENGINE_FIELDS(Value)
};

// The currency's record while a change of the balance still has records to write under their own
// keys, or credit is held for a reward not paid yet. Written only then: otherwise the record keeps
// its one member, and a reader that knows only `Value` still reads both forms.
struct GameCurrencyJournalData {
    float Value = 0.f;
    float held = 0.f;
    std::vector<StoredRecord> records;
    ENGINE_FIELDS(Value, held, records)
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
    // Amounts are rounded to the currency's Decimals, so the balance only holds what it shows; a
    // fraction that rounds away changes nothing.
    void Increase(float amount, bool autoSave);
    void Decrease(float amount, bool autoSave);

    // Takes `amount` and stores `records` in one step: a single write of the currency's record
    // carries the new balance together with the records, which are then written under their own
    // keys; a start that finds records still carried writes them again. False, with nothing taken
    // and nothing stored, when the amount is negative or not finite, the funds are short, or the
    // currency's record cannot be written (logged).
    bool Spend(float amount, std::vector<StoredRecord> records);
    // Keeps `amount` for a reward under way, saved in one step with `records`; the next start pays
    // what is still held. False when it could not be saved (logged).
    bool Hold(float amount, std::vector<StoredRecord> records);
    // Adds `amount`, of which up to `amount` leaves what is held, in one write. False when the
    // amount is refused or the record cannot be written (logged); nothing changes then.
    bool Release(float amount);
    float Held() const { return held; }

    // Writes the records still carried, then the balance. Failures throw.
    void SaveValue();
    // Reads the balance; a saved amount that is not finite (beyond the float range) is unreadable:
    // its file is moved aside, logged, and the initial value used. Then settles what the record
    // carries: writes its records again and pays held credit.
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
    float Round(float amount) const;
    // The currency's record as it should stand for this balance, held credit and carried records.
    void Write(float balance, float heldCredit, const std::vector<StoredRecord>& carried) const;
    // Writes the change to disk first, then takes it in memory; false when the write failed.
    bool Commit(float balance, float heldCredit, std::vector<StoredRecord> added, const char* what);
    // Puts back the records of a change that landed before one failed, and the currency's record
    // without the change. False when that failed too: the change then stands and lands later.
    bool Undo(const std::vector<StoredRecord>& records, size_t firstAdded, size_t landed,
              const std::vector<std::optional<std::string>>& before);
    // Writes each carried record; those that land are no longer carried. False when one failed.
    bool WriteCarried();
    void Settle();

    float value = 0.f;
    float held = 0.f;
    std::vector<StoredRecord> carried;
    GameCurrencySaveData data;
};

} // namespace NorvixGames::CurrencySystem
