/*
 * Holds one currency's balance and saves it together with records of other data that must change
 * with it. Spend, Hold and Release go through Commit, which first writes the new balance, the held
 * credit and the records as one journal under SaveKey, then writes each record under its own key,
 * and changes the balance in memory last. Records that could not be written wait in carried for
 * the next save or commit. LoadValue reads the balance and lets Settle finish what an interrupted
 * run left in the journal. Increase and Decrease change the balance first and save only on
 * request.
 */
#include "NorvixGames/CurrencySystem/GameCurrency.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/QuickDatabase/ISaveLoadExtensions.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace NorvixGames::CurrencySystem {

namespace {

// Without a source for the audio type the change is simply silent.
void Play(const AudioSystem::AudioType* audio) {
    if (auto* source = AudioSystem::AudioManager::GetAudioSource(audio)) source->Play();
}

// Encodes one 16-bit unit in one to three bytes: 0x20AC, the euro sign, becomes E2 82 AC.
void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The amount with exactly `decimals` fraction digits under the en-US rules: '.' for the point
// and, with grouping, ',' between groups of three.
std::string FormatEnUs(float amount, int decimals, bool group) {
    if (decimals < 0) decimals = 0;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(amount));
    std::string text = buffer;
    // A small negative amount can round to zero and keep its sign: -0.4 without decimals prints as
    // "-0" and is shown as "0".
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) {
        if (text[0] == '-') text.erase(0, 1);
    }
    if (!group) return text;
    size_t start = text[0] == '-' ? 1 : 0;
    size_t point = text.find('.');
    size_t end = point == std::string::npos ? text.size() : point;
    // Goes from right to left, so an insertion does not shift the digits still to be grouped:
    // 1234567.50 becomes 1234,567.50 and then 1,234,567.50.
    for (size_t i = end; i > start + 3;) {
        i -= 3;
        text.insert(i, 1, ',');
    }
    return text;
}

// A saved amount the balance can hold: a number beyond the float range reads as infinity.
bool IsReadable(float amount) { return std::isfinite(amount); }

// Keeps an unreadable record beside the store under a name of its own, so no save replaces it.
std::string MoveAside(const std::string& key) {
    namespace fs = std::filesystem;
    const fs::path file = QuickDatabase::QuickDBConstants::DATABASE_PATH() / (key + ".data");
    std::error_code ec;
    // Takes the first free name, from ".damaged" through ".damaged-99", so earlier damaged records
    // are kept too. The result is empty when all are taken or the rename fails.
    for (int n = 0; n < 100; ++n) {
        fs::path aside = file;
        aside += n == 0 ? ".damaged" : ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? std::string() : aside.filename().string();
    }
    return {};
}

} // namespace

GameCurrency::GameCurrency() : Identifier(Engine::Guid::NewGuid()) {}

// Skips only the event: the sounds still play, and an unchanged amount plays none.
void GameCurrency::SetValueWithoutNotify(float newValue) {
    if (newValue > value && incrementAudio) Play(incrementAudio.Get());
    else if (newValue < value && decrementAudio) Play(decrementAudio.Get());
    value = newValue;
}

void GameCurrency::SetValue(float newValue) {
    float old = value;
    SetValueWithoutNotify(newValue);
    // Raised after the new value is stored, and also when it is equal to the old one, as after a
    // Hold.
    OnValueChange.Raise(old, newValue);
}

bool GameCurrency::CheckAmount(float amount) const {
    if (!std::isfinite(amount)) {
        Engine::Log::Error(Name + ": value(" + Engine::ShortestText(amount) + ") must be a finite number");
        return false;
    }
    if (amount >= 0) return true;
    Engine::Log::Error(Name + ": value(" + Engine::ShortestText(amount) + ") must be greater than zero");
    return false;
}

// A balance that is not finite cannot be saved and would wipe the credit on the next launch.
bool GameCurrency::CheckResult(float amount, float result) const {
    if (std::isfinite(result)) return true;
    Engine::Log::Error(Name + ": value(" + Engine::ShortestText(amount) + ") would take the balance out of range");
    return false;
}

// Rounds in double to Decimals places, held between 0 and 6, with halves going away from zero: at
// 2 places 1.239 becomes 1.24.
float GameCurrency::Round(float amount) const {
    const int digits = std::clamp(Decimals, 0, 6);
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::round(static_cast<double>(amount) * scale) / scale);
}

void GameCurrency::Increase(float amount, bool autoSave) {
    if (!CheckAmount(amount)) return;
    const float shown = Round(amount);
    // An amount too small to show is dropped without an event or a save: 0.004 at 2 decimals. A
    // plain zero goes on and can still trigger the save.
    if (shown == 0.f && amount != 0.f) return;
    if (!CheckResult(amount, value + shown)) return;
    SetValue(value + shown);
    if (autoSave) SaveValue();
}

// Does not compare the amount with the balance, which can therefore go below zero; Spend is the
// one that asks HasMoney first.
void GameCurrency::Decrease(float amount, bool autoSave) {
    if (!CheckAmount(amount)) return;
    const float shown = Round(amount);
    if (shown == 0.f && amount != 0.f) return;
    if (!CheckResult(amount, value - shown)) return;
    SetValue(value - shown);
    if (autoSave) SaveValue();
}

// Balance, held credit and pending records go out in a single Set, so they are not saved apart
// from each other. With nothing held or pending, the plain balance record is enough.
void GameCurrency::Write(float balance, float heldCredit, const std::vector<StoredRecord>& records) const {
    if (heldCredit == 0.f && records.empty()) QuickDatabase::QuickDB::Set(SaveKey(), GameCurrencySaveData{balance});
    else QuickDatabase::QuickDB::Set(SaveKey(), GameCurrencyJournalData{balance, heldCredit, records});
}

// Writes the pending records in order and stops at the first failure: if the second of three
// fails, the first leaves the list and the other two stay. Going on past a failure could let an
// older record, retried later, replace a newer one under the same key.
bool GameCurrency::WriteCarried() {
    size_t landed = 0;
    bool all = true;
    for (; landed < carried.size(); ++landed) {
        try {
            QuickDatabase::QuickDB::Set(carried[landed].key, RecordText{carried[landed].data});
        } catch (const std::exception& e) {
            Engine::Log::Error(Name + ": record \"" + carried[landed].key +
                               "\" could not be saved; it is written again with the next save or start: " + e.what());
            all = false;
            break;
        }
    }
    carried.erase(carried.begin(), carried.begin() + static_cast<std::ptrdiff_t>(landed));
    return all;
}

// Returns false when the change was refused, and the balance in memory is then untouched. True
// means the journal was saved, though some records may still be waiting in carried.
bool GameCurrency::Commit(float balance, float heldCredit, std::vector<StoredRecord> added, const char* what) {
    using QuickDatabase::QuickDB;
    const auto refuse = [&](const std::exception& e) {
        Engine::Log::Error(Name + ": the " + what + " could not be saved, nothing changed: " + e.what());
        return false;
    };
    // What the added records replace, to put back should one of them fail to land.
    std::vector<std::optional<std::string>> before;
    // The old contents are read before anything is written, so a failure here leaves the store as
    // it was.
    try {
        for (const auto& record : added)
            before.push_back(QuickDB::Has(record.key) ? std::optional(QuickDB::GetDataString(record.key)) : std::nullopt);
    } catch (const std::exception& e) {
        return refuse(e);
    }
    // Older pending records come first, so that an added record with the same key is written after
    // them and wins.
    std::vector<StoredRecord> records = carried;
    const size_t firstAdded = records.size();
    records.insert(records.end(), added.begin(), added.end());
    // Once this write is through, an interruption during the loop below is recoverable: Settle
    // finds the records in the journal at the next load and writes them.
    try {
        Write(balance, heldCredit, records);
    } catch (const std::exception& e) {
        // A write can fail after its file was already put in place (the directory flush).
        try {
            Write(value, held, carried);
        } catch (const std::exception&) {
        }
        return refuse(e);
    }
    // The change is saved: the records it carries land now or at the next start.
    size_t landed = 0;
    for (; landed < records.size(); ++landed) {
        try {
            QuickDB::Set(records[landed].key, RecordText{records[landed].data});
        } catch (const std::exception& e) {
            // When Undo succeeds the caller gets false. When it fails too, the change counts as
            // made, and the records from this one on stay in carried.
            if (Undo(records, firstAdded, landed, before)) return refuse(e);
            Engine::Log::Error(Name + ": record \"" + records[landed].key + "\" of the " + what +
                               " could not be saved; it is written again with the next save or start: " + e.what());
            break;
        }
    }
    held = heldCredit;
    carried.assign(records.begin() + static_cast<std::ptrdiff_t>(landed), records.end());
    // Saves the balance without the list, so that the next start does not write these records
    // again. While some are still pending, the full journal stays in place.
    if (carried.empty()) {
        try {
            Write(balance, held, carried);
        } catch (const std::exception& e) {
            // The records stay listed in the currency's record and are written once more at the next start.
            Engine::Log::Warning(Name + ": the saved balance still lists records already written: " + e.what());
        }
    }
    // Listeners run last, when held and carried already match the committed change.
    SetValue(balance);
    return true;
}

// Takes back a Commit that stopped at index landed. Added records get their former contents again,
// or are deleted where there was none; then the old balance is written over the journal.
bool GameCurrency::Undo(const std::vector<StoredRecord>& records, size_t firstAdded, size_t landed,
                        const std::vector<std::optional<std::string>>& before) {
    using QuickDatabase::QuickDB;
    try {
        // The one that failed too: a write can fail after its file was put in place.
        for (size_t i = landed + 1; i-- > firstAdded;) {
            const auto& previous = before[i - firstAdded];
            if (previous) QuickDB::Set(records[i].key, RecordText{*previous});
            else std::filesystem::remove(QuickDatabase::QuickDBConstants::DATABASE_PATH() / (records[i].key + ".data"));
        }
        // Carried records that were written before the failure leave the list; if the failure came
        // at an added one, the list ends up empty.
        std::vector<StoredRecord> stillCarried(records.begin() + static_cast<std::ptrdiff_t>(std::min(landed, firstAdded)),
                                               records.begin() + static_cast<std::ptrdiff_t>(firstAdded));
        Write(value, held, stillCarried);
        carried = std::move(stillCarried);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(Name + ": a half-saved change could not be taken back: " + e.what());
        return false;
    }
}

// Takes the price and writes the records as one change. An amount that rounds to zero still
// commits, so the records are saved even for a free purchase.
bool GameCurrency::Spend(float amount, std::vector<StoredRecord> records) {
    if (!CheckAmount(amount)) return false;
    const float shown = Round(amount);
    if (!HasMoney(shown) || !CheckResult(amount, value - shown)) return false;
    return Commit(value - shown, held, std::move(records), "purchase");
}

// Saves a credit beside the balance without paying it out. Until Release moves it over, it
// survives in the journal, and Settle pays it at the next load.
bool GameCurrency::Hold(float amount, std::vector<StoredRecord> records) {
    if (!CheckAmount(amount)) return false;
    const float shown = Round(amount);
    if (!CheckResult(amount, held + shown)) return false;
    return Commit(value, held + shown, std::move(records), "reward");
}

bool GameCurrency::Release(float amount) {
    if (!CheckAmount(amount)) return false;
    const float shown = Round(amount);
    if (!CheckResult(amount, value + shown)) return false;
    // Both amounts change in one write: balance 20 with 5 held becomes 25 with 0, so an
    // interruption cannot leave the credit paid and still held. The held amount stops at zero.
    return Commit(value + shown, std::max(0.f, held - shown), {}, "reward");
}

// Pending records go first; those that fail again are listed in the journal by the write that
// follows. An exception from that write reaches the caller.
void GameCurrency::SaveValue() {
    WriteCarried();
    Write(value, held, carried);
}

// Clears the state of an earlier load, then reads the balance before Settle, which adds any held
// credit to it.
void GameCurrency::LoadValue() {
    held = 0.f;
    carried.clear();
    QuickDatabase::ISaveLoadExtensions::Load(*this);
    Settle();
}

void GameCurrency::Settle() {
    // These defaults stand for a missing record and lead to the early return below.
    GameCurrencyJournalData journal{value, 0.f, {}};
    try {
        journal = QuickDatabase::QuickDB::Get(SaveKey(), journal);
    } catch (const std::exception& e) {
        Engine::Log::Error(Name + ": the saved balance could not be read: " + e.what());
        return;
    }
    if (journal.records.empty() && journal.held == 0.f) return;
    carried = std::move(journal.records);
    if (IsReadable(journal.held) && journal.held > 0.f) {
        const float paid = Round(journal.held);
        Engine::Log::Info(Name + ": " + ToStringVal(paid, true, true, true) + " held for an unfinished reward is paid");
        // Added directly, so the payment raises no event and plays no sound.
        value += paid;
    }
    try {
        WriteCarried();
        // Writes the held credit as 0 together with the raised balance; otherwise the next start
        // would pay it again.
        Write(value, 0.f, carried);
    } catch (const std::exception& e) {
        Engine::Log::Error(Name + ": the saved balance could not be settled: " + e.what());
    }
}

// Carries the balance alone; held credit and pending records are saved through Write.
GameCurrencySaveData GameCurrency::OnSave() {
    data.Value = value;
    return data;
}

void GameCurrency::OnLoad(std::optional<GameCurrencySaveData> record) {
    if (record && !IsReadable(record->Value)) {
        const std::string aside = MoveAside(SaveKey());
        Engine::Log::Error(Name + ": the saved amount (" + Engine::ShortestText(record->Value) + ") of record \"" +
                           SaveKey() + "\" is unreadable; " +
                           (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside) +
                           ", starting from " + Engine::ShortestText(initialValue));
        value = initialValue;
        return;
    }
    // A first start without a record takes initialValue as it is, while a saved amount is rounded
    // to the current Decimals.
    value = record ? Round(record->Value) : initialValue;
}

std::string GameCurrency::ToStringVal(float amount, int decimals, bool addPrefix, bool addSuffix,
                                      bool addThousandSeparator) const {
    std::string formatted = FormatEnUs(amount, decimals, addThousandSeparator);
    // Through a placeholder, so that swapping the two separators does not undo itself.
    std::string text;
    // With '.' for thousands and ',' for decimals, 1,234.50 comes out as 1.234,50.
    for (char c : formatted) {
        if (c == '.') text += TEMP_DECIMAL_SEPERATOR;
        else if (c == ',') AppendUtf8(text, ThousandSeparator);
        else text += c;
    }
    std::string out = addPrefix ? Prefix : std::string();
    // Only the number passes through here; Prefix and Suffix are copied unchanged, even if they
    // contain the placeholder.
    for (char c : text) {
        if (c == TEMP_DECIMAL_SEPERATOR[0]) AppendUtf8(out, DecimalSeparator);
        else out += c;
    }
    if (addSuffix) out += Suffix;
    return out;
}

} // namespace NorvixGames::CurrencySystem
