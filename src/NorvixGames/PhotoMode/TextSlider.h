#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Engine {
class Image;
class RichText;
class Slider;
} // namespace Engine

namespace NorvixGames::PhotoMode {

// A slider stepping through named options: shows the option's title, raises its event and greys
// out the arrow that leads nowhere.
class TextSlider : public Engine::Behaviour {
public:
    struct Option {
        std::string optionTitle = "Option Title";
        Engine::NoticeList<> optionEvent;
    };

    Engine::Ref<Engine::RichText> sliderText;
    Engine::Ref<Engine::Image> leftArrow;
    Engine::Ref<Engine::Image> rightArrow;
    Engine::Color inactiveColor = Engine::Color(109.f / 255.f, 109.f / 255.f, 109.f / 255.f, 1.f);
    Engine::Color activeColor = Engine::Color::White();
    std::vector<Option> options;

    Engine::Slider* GetSlider() const { return slider.Get(); }

    void Awake() override;
    void UpdateTextSlider(float index);

private:
    Engine::Ref<Engine::Slider> slider;
};

// Option names and events kept as data; nothing reads them.
class TextSliderOptions : public Engine::Asset {
public:
    std::string optionName;
    std::string optionEvent;
};

} // namespace NorvixGames::PhotoMode
