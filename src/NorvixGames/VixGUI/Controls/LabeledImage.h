/*
 * Gives one row access to its image and label while tolerating either being unassigned: reads then
 * return an empty string or null.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI {

// A list row: an image with a label.
class LabeledImage : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RichText> label;

    std::string Text() const { return label ? label->GetText() : std::string(); }
    // A value set while `label` is unassigned is dropped, not kept for later.
    void SetText(std::string value) {
        if (label) label->SetText(std::move(value));
    }
    Engine::Sprite* GetSprite() const { return image ? image->GetSprite() : nullptr; }
    void SetSprite(Engine::Sprite* value) {
        if (image) image->SetSprite(value);
    }
};

} // namespace NorvixGames::VixGUI
