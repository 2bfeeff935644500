#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"
#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonPosition.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A button labelled Title that calls Method of the owning object with Parameters, placed at
// Position relative to the field. Made only through the four positioned marks.
class InspectorButton : public FieldDrawerAttribute {
public:
    static constexpr bool AllowMultiple = true;

    const std::string& Title() const { return title; }
    const std::string& Method() const { return method; }
    const std::vector<std::any>& Parameters() const { return parameters; }
    InspectorButtonPosition Position() const { return position; }

protected:
    // registerUndo is for the editor's undo record and is not kept.
    InspectorButton(InspectorButtonPosition position, std::string title, std::string method,
                    std::vector<std::any> parameters, [[maybe_unused]] bool registerUndo)
        : title(std::move(title)), method(std::move(method)), parameters(std::move(parameters)), position(position) {}

private:
    std::string title;
    std::string method;
    std::vector<std::any> parameters;
    InspectorButtonPosition position;
};

} // namespace NorvixGames::EditorToolkit::Attributes
