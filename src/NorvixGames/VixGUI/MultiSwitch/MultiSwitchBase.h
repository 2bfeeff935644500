#pragma once
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "NorvixGames/VixGUI/MultiSwitch/Pagination.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// A previous/next switch over a list of values, with a page-dot strip whose current page is the
// current value. Every page change, also at creation and on every Initialize, shows the value and
// raises OnSwitch(value, index); an index without a value passes the empty value.
// With one of its buttons selected, left and right keys step it as its buttons do.
template <class T>
class MultiSwitchBase : public Engine::Behaviour, public Engine::IMoveHandler {
public:
    using SwitchCallback = Engine::Event<const T&, int>;

    int defaultValue = 0;
    std::vector<T> values;
    bool isLoop = false;
    Engine::Ref<Pagination> pagination;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;

    SwitchCallback OnSwitch;

    int CurrentItem() const { return pagination ? pagination->CurrentPage() : -1; }
    int ItemCount() const { return pagination ? pagination->PageCount() : 0; }

    void Initialize(const std::vector<T>& newValues, int currentValue) {
        values = newValues;
        if (!pagination) {
            Engine::Log::Error("'" + Name() + "' has no pagination.");
            return;
        }
        pagination->Initialize();
        pagination->SetPageCount(static_cast<int>(values.size()));
        pagination->SelectPage(currentValue);
    }

    // The position of the value in the list; a value not in it selects page 0.
    void Initialize(const std::vector<T>& newValues, const T& currentValue)
        requires(!std::is_same_v<T, int>)
    {
        auto it = std::find(newValues.begin(), newValues.end(), currentValue);
        Initialize(newValues, it == newValues.end() ? -1 : static_cast<int>(it - newValues.begin()));
    }

    void Awake() final { OnCreated(); }

    bool OnMove(Engine::MoveDirection direction) override {
        const bool back = direction == Engine::MoveDirection::Left;
        if (!back && direction != Engine::MoveDirection::Right) return false;
        if (auto* button = (back ? previousButton : nextButton).Get()) button->Click();
        return true;
    }

    void OnDestroy() override {
        if (previousButton) previousButton->OnClick.RemoveListener(this, &MultiSwitchBase::StepBack);
        if (nextButton) nextButton->OnClick.RemoveListener(this, &MultiSwitchBase::StepForward);
        if (pagination) pagination->OnPageChange.Remove(this, &MultiSwitchBase::PageChanged);
    }

protected:
    virtual void OnCreated() {
        Initialize(values, defaultValue);
        if (previousButton) previousButton->OnClick.AddListener(this, &MultiSwitchBase::StepBack);
        else Engine::Log::Error("'" + Name() + "' has no previous button.");
        if (nextButton) nextButton->OnClick.AddListener(this, &MultiSwitchBase::StepForward);
        else Engine::Log::Error("'" + Name() + "' has no next button.");
        if (!pagination) return;
        pagination->SetIsLoop(isLoop);
        pagination->OnPageChange.Add(this, &MultiSwitchBase::PageChanged);
        PageChanged();
    }

    // Shows the value.
    virtual void OnChange(const T& value) = 0;

private:
    void StepBack() {
        if (pagination) pagination->PreviousPage();
    }
    void StepForward() {
        if (pagination) pagination->NextPage();
    }
    void PageChanged() {
        const int index = pagination->CurrentPage();
        static const T empty{};
        const T& value = index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : empty;
        OnChange(value);
        OnSwitch.Raise(value, index);
    }
};

} // namespace NorvixGames::VixGUI
