#include "NorvixGames/CurrencySystem/GameCurrency.h"

#include <cmath>
#include <cstdio>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/QuickDatabase/ISaveLoadExtensions.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace NorvixGames::CurrencySystem {

namespace {

void Play(const AudioSystem::AudioType* audio) {
    if (auto* source = AudioSystem::AudioManager::GetAudioSource(audio)) source->Play();
}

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
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) {
        if (text[0] == '-') text.erase(0, 1);
    }
    if (!group) return text;
    size_t start = text[0] == '-' ? 1 : 0;
    size_t point = text.find('.');
    size_t end = point == std::string::npos ? text.size() : point;
    for (size_t i = end; i > start + 3;) {
        i -= 3;
        text.insert(i, 1, ',');
    }
    return text;
}

} // namespace

GameCurrency::GameCurrency() : Identifier(Engine::Guid::NewGuid()) {}

void GameCurrency::SetValueWithoutNotify(float newValue) {
    if (newValue > value && incrementAudio) Play(incrementAudio.Get());
    else if (newValue < value && decrementAudio) Play(decrementAudio.Get());
    value = newValue;
}

void GameCurrency::SetValue(float newValue) {
    float old = value;
    SetValueWithoutNotify(newValue);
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

void GameCurrency::Increase(float amount, bool autoSave) {
    if (!CheckAmount(amount) || !CheckResult(amount, value + amount)) return;
    SetValue(value + amount);
    if (autoSave) SaveValue();
}

void GameCurrency::Decrease(float amount, bool autoSave) {
    if (!CheckAmount(amount) || !CheckResult(amount, value - amount)) return;
    SetValue(value - amount);
    if (autoSave) SaveValue();
}

void GameCurrency::SaveValue() { QuickDatabase::ISaveLoadExtensions::Save(*this); }

void GameCurrency::LoadValue() { QuickDatabase::ISaveLoadExtensions::Load(*this); }

GameCurrencySaveData GameCurrency::OnSave() {
    data.Value = value;
    return data;
}

void GameCurrency::OnLoad(std::optional<GameCurrencySaveData> record) {
    value = record ? record->Value : initialValue;
}

std::string GameCurrency::ToStringVal(float amount, int decimals, bool addPrefix, bool addSuffix,
                                      bool addThousandSeparator) const {
    std::string formatted = FormatEnUs(amount, decimals, addThousandSeparator);
    // Through a placeholder, so that swapping the two separators does not undo itself.
    std::string text;
    for (char c : formatted) {
        if (c == '.') text += TEMP_DECIMAL_SEPERATOR;
        else if (c == ',') AppendUtf8(text, ThousandSeparator);
        else text += c;
    }
    std::string out = addPrefix ? Prefix : std::string();
    for (char c : text) {
        if (c == TEMP_DECIMAL_SEPERATOR[0]) AppendUtf8(out, DecimalSeparator);
        else out += c;
    }
    if (addSuffix) out += Suffix;
    return out;
}

} // namespace NorvixGames::CurrencySystem
