/*
 * Finds layout faults on the overlay canvases by drawing them into a recorder, and returns them as
 * readable messages. Check calls Record, which goes through the canvases in draw order and lets a
 * Sink turn draw commands into Items with screen bounds, noting cut texts on the way. Check then
 * forms Subjects, the texts and pointer controls, and compares them with the items and with one
 * another. Items are kept in drawing order, so a higher index means drawn later and lying on top.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawCommands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace ContentTesting {

// Draws every canvas into a recording of what lands where on the screen, and finds the faults a
// player sees: two controls on top of each other, a control or a text under something drawn
// later, a text cut by its own rectangle, a control or text past the screen's edge.
class LayoutProbe {
public:
    struct Problem {
        std::string text;
    };

    // Paths are named from the canvas object down.
    static std::string PathOf(const Engine::SceneObject* object) {
        std::string path;
        for (auto* o = object; o; o = o->Parent()) {
            path = path.empty() ? o->Name() : o->Name() + "/" + path;
            // Tested after the name is added, so the nearest canvas is the first part of the path.
            if (o->GetComponent<Engine::Canvas>()) break;
        }
        return path;
    }

    // Records anew on each call, so the result describes the layout as it is at that moment.
    std::vector<Problem> Check() {
        Record();
        std::vector<Problem> problems = cuts;
        const Engine::Rect screen(0.f, 0.f, static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height()));
        const int lowest = LowestVisibleCanvas(screen);

        // Controls: one entry per object that takes the pointer, its area the graphics that catch it.
        std::vector<Subject> subjects;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.canvas < lowest || !item.object) continue;
            if (item.text) {
                // Each drawn text is a subject of its own, even if one object draws several.
                subjects.push_back({item.object, item.canvas, item.bounds, static_cast<int>(i), false});
                continue;
            }
            auto* graphic = dynamic_cast<Engine::Graphic*>(item.source.Get());
            // A graphic that lets the pointer through is no control, though it stays in items and
            // can still cover one.
            if (!graphic || !graphic->RaycastTarget() || !Engine::CanvasGroup::AllowsRaycasts(item.object.Get()))
                continue;
            Engine::SceneObject* control = Handler(item.object.Get());
            if (!control) continue;
            // Graphics with the same handler become one subject: a button's background and its
            // icon count once, with joined bounds. Its first index stays that of the graphic drawn
            // first.
            auto same = std::find_if(subjects.begin(), subjects.end(),
                                     [&](const Subject& s) { return !s.text && s.object.Get() == control; });
            if (same == subjects.end())
                subjects.push_back({control, item.canvas, item.bounds, static_cast<int>(i), true});
            else same->bounds = Union(same->bounds, item.bounds);
        }

        for (const Subject& s : subjects) {
            // The bounds are already clipped, so rows hidden by a scroll area are not reported
            // here.
            if (!Inside(screen, s.bounds))
                problems.push_back({"'" + PathOf(s.object.Get()) + "' reaches past the screen's edge"});
            // Whatever is drawn after it and is not part of it lies on it.
            for (size_t j = static_cast<size_t>(s.first) + 1; j < items.size(); ++j) {
                const Item& above = items[j];
                // Ancestors and descendants are left out, or a button would count as covered by
                // its own label.
                if (above.canvas < lowest || !above.object || Related(above.object.Get(), s.object.Get())) continue;
                if (Area(Intersect(above.bounds, s.bounds)) <= MinimumArea) continue;
                problems.push_back({std::string(s.text ? "text" : "control") + " '" + PathOf(s.object.Get()) +
                                        "' is covered by '" + PathOf(above.object.Get()) + "'"});
                // One report per subject is enough, so the search ends at the first cover found.
                break;
            }
            // The play screen shares the screen with the HUD: whichever is drawn on top, neither
            // may lie on the other.
            if (!IsPlayScreen(CanvasObjectOf(s.object.Get()))) continue;
            // Looks the other way, at what was drawn before: a subject with first = 40 is held
            // against items 0 to 39. HUD items drawn on top of the play screen were already found
            // by the loop above.
            for (int j = 0; j < s.first; ++j) {
                const Item& below = items[static_cast<size_t>(j)];
                if (below.canvas < lowest || below.canvas == s.canvas || !below.object ||
                    !IsHud(below.canvasObject.Get()))
                    continue;
                if (Area(Intersect(below.bounds, s.bounds)) <= MinimumArea) continue;
                problems.push_back({std::string(s.text ? "text" : "control") + " '" + PathOf(s.object.Get()) +
                                    "' lies on '" + PathOf(below.object.Get()) + "'"});
                break;
            }
        }
        // Starting b at a + 1 visits each pair once. Here the joined bounds of both controls are
        // compared, so a pair may also have been reported as covered.
        for (size_t a = 0; a < subjects.size(); ++a)
            for (size_t b = a + 1; b < subjects.size(); ++b) {
                const Subject &x = subjects[a], &y = subjects[b];
                if (!x.interactive || !y.interactive || Related(x.object.Get(), y.object.Get())) continue;
                if (Area(Intersect(x.bounds, y.bounds)) <= MinimumArea) continue;
                problems.push_back({"'" + PathOf(x.object.Get()) + "' overlaps '" + PathOf(y.object.Get()) + "'"});
            }
        return problems;
    }

private:
    // Ignores rounding slivers: an overlap of 0.01 by 50 is 0.5 and passes, one of 1 by 50 is
    // reported.
    static constexpr float MinimumArea = 1.f;
    // Glyphs may overhang their pen position by a pixel (a "T"), which cuts nothing a player sees.
    static constexpr float Tolerance = 2.f;

    // One visible draw command, with its bounds in screen coordinates after clipping.
    struct Item {
        Engine::Ref<Engine::Object> source;
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::SceneObject> canvasObject;
        // Position in the full draw order, counting skipped world canvases too, so the numbers can
        // have gaps.
        int canvas = 0;
        Engine::Rect bounds;
        bool text = false;
        bool fullScreen = false;
    };
    // Something a player reads or presses, checked against the rest of the picture.
    struct Subject {
        Engine::Ref<Engine::SceneObject> object;
        int canvas;
        Engine::Rect bounds;
        // Index into items of the subject's first drawn item.
        int first;
        bool interactive;
        // Derived from interactive, so it must stay declared after it: members are initialised in
        // order of declaration.
        bool text = !interactive;
    };

    // Receives the draw commands of one canvas at a time; Record sets canvas and canvasObject
    // before each.
    class Sink : public Engine::IUIDrawSink {
    public:
        LayoutProbe& probe;
        int canvas = 0;
        Engine::SceneObject* canvasObject = nullptr;
        std::vector<Engine::Rect> clips;
        explicit Sink(LayoutProbe& p) : probe(p) {}

        void Submit(const Engine::UIDrawCommand& c) override {
            using Engine::UIDrawKind;
            if (c.kind == UIDrawKind::PushClip) {
                // Storing the intersection makes the last entry the clip in force: x 50 to 200
                // inside x 0 to 100 leaves 50 to 100. Clips that do not meet give an empty one,
                // which drops all that is drawn within.
                clips.push_back(clips.empty() ? c.clip : Intersect(clips.back(), c.clip));
                return;
            }
            if (c.kind == UIDrawKind::PopClip) {
                if (!clips.empty()) clips.pop_back();
                return;
            }
            auto* component = dynamic_cast<Engine::Component*>(c.source.Get());
            // Nearly transparent graphics are not recorded, so they neither cover anything nor
            // count as controls.
            if (!component || c.color.a < 0.02f) return;
            Item item{c.source, component->GetSceneObject(), canvasObject, canvas};
            if (c.kind == UIDrawKind::Glyphs) {
                if (c.glyphs.empty()) return;
                Engine::Rect local = c.glyphs.front().rect;
                bool cut = false;
                for (const auto& g : c.glyphs) {
                    local = Union(local, g.rect);
                    // Compared in the text's own coordinates, before scaling to the screen. With a
                    // rectangle ending at 100, a glyph ending at 101.5 passes and one ending at
                    // 103 is cut.
                    cut = cut || g.rect.XMin() < c.rect.XMin() - Tolerance ||
                          g.rect.XMax() > c.rect.XMax() + Tolerance || g.rect.YMin() < c.rect.YMin() - Tolerance ||
                          g.rect.YMax() > c.rect.YMax() + Tolerance;
                }
                // Noted before clipping and before hidden canvases are ruled out, so a cut text is
                // reported even where the player cannot see it at the moment.
                if (cut)
                    probe.cuts.push_back({"text \"" + c.text + "\" of '" + PathOf(item.object.Get()) +
                                          "' is cut by its rectangle (" + Describe(local) + " in " + Describe(c.rect) + ")"});
                item.text = true;
                item.bounds = c.toScreen.Bounds(local);
            } else {
                item.bounds = c.toScreen.Bounds(c.rect);
                // Half opacity is enough, so a dimming backdrop also hides the canvases below it.
                item.fullScreen = c.color.a >= 0.5f && c.fill == Engine::UIFill::None &&
                                  c.shape == Engine::UIShape::Rectangle && Covers(item.bounds);
            }
            if (!clips.empty()) item.bounds = Intersect(item.bounds, clips.back());
            // Whatever is clipped away entirely is left out of all later checks.
            if (Area(item.bounds) <= 0.f) return;
            probe.items.push_back(item);
        }
    };

    void Record() {
        items.clear();
        cuts.clear();
        Sink sink(*this);
        const auto order = Engine::CanvasDrawer::DrawOrder();
        for (size_t i = 0; i < order.size(); ++i) {
            // A canvas in the world (a licence plate) is part of the picture, not of the layout.
            if (order[i]->RenderMode() != Engine::Canvas::Mode::ScreenSpaceOverlay) continue;
            sink.canvas = static_cast<int>(i);
            sink.canvasObject = order[i]->GetSceneObject();
            // Clips belong to one canvas and must not carry over into the next.
            sink.clips.clear();
            Engine::CanvasDrawer::Draw(*order[i], sink);
        }
    }

    // Canvases below one that fills the screen with a backdrop are out of sight.
    int LowestVisibleCanvas(const Engine::Rect&) const {
        // With no backdrop the result stays 0 and every canvas counts. Backdrops on canvases 2 and
        // 5 give 5, and canvas 5 itself is still checked.
        int lowest = 0;
        for (const Item& item : items)
            if (item.fullScreen) lowest = std::max(lowest, item.canvas);
        return lowest;
    }

    // A click handler wins over a pointer-down handler; null means the graphic takes no press, and
    // Check passes over it.
    static Engine::SceneObject* Handler(Engine::SceneObject* object) {
        if (auto* o = Engine::PointerEvents::GetEventHandler<Engine::IPointerClickHandler>(object)) return o;
        return Engine::PointerEvents::GetEventHandler<Engine::IPointerDownHandler>(object);
    }
    static bool IsAncestor(const Engine::SceneObject* ancestor, const Engine::SceneObject* object) {
        // Starts at the object itself, so an object is related to itself and its own later
        // graphics never count as covering it.
        for (auto* o = object; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    static bool Related(const Engine::SceneObject* a, const Engine::SceneObject* b) {
        return IsAncestor(a, b) || IsAncestor(b, a);
    }
    // Keeps the topmost canvas, where PathOf stops at the nearest, so a canvas nested in the play
    // screen still belongs to it. Without a canvas the object itself is returned.
    static const Engine::SceneObject* CanvasObjectOf(const Engine::SceneObject* object) {
        const Engine::SceneObject* top = object;
        for (auto* o = object; o; o = o->Parent())
            if (o->GetComponent<Engine::Canvas>()) top = o;
        return top;
    }
    static bool IsPlayScreen(const Engine::SceneObject* canvasObject) {
        return canvasObject && canvasObject->Name() == "UIPlayMenuScreen";
    }
    static bool IsHud(const Engine::SceneObject* canvasObject) {
        // The absence of a UIScreen component is what marks a canvas as HUD.
        return canvasObject && !canvasObject->GetComponent<NorvixGames::VixGUI::UIScreen>();
    }
    static Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
        float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Rectangles that merely touch give an empty result, so neighbours sharing an edge do not
        // overlap.
        return x1 > x0 && y1 > y0 ? Engine::Rect::MinMaxRect(x0, y0, x1, y1) : Engine::Rect::Zero();
    }
    // The smallest rectangle around both, including any gap: 0 to 10 and 50 to 60 become 0 to 60.
    static Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
        return Engine::Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                        std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
    }
    static std::string Describe(const Engine::Rect& r) {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return n(r.width) + "x" + n(r.height) + " at " + n(r.x) + "," + n(r.y);
    }
    static float Area(const Engine::Rect& r) { return r.width > 0.f && r.height > 0.f ? r.width * r.height : 0.f; }
    // On a screen 1280 wide, a right edge at 1282 still counts as inside and 1283 does not.
    static bool Inside(const Engine::Rect& outer, const Engine::Rect& r) {
        return r.XMin() >= outer.XMin() - Tolerance && r.YMin() >= outer.YMin() - Tolerance &&
               r.XMax() <= outer.XMax() + Tolerance && r.YMax() <= outer.YMax() + Tolerance;
    }
    // On a screen 1920 wide, a rectangle from 2 to 1918 still covers the width.
    static bool Covers(const Engine::Rect& r) {
        return r.XMin() <= Tolerance && r.YMin() <= Tolerance &&
               r.XMax() >= static_cast<float>(Engine::Screen::Width()) - Tolerance &&
               r.YMax() >= static_cast<float>(Engine::Screen::Height()) - Tolerance;
    }

    // Subjects refer to entries by index, so the order must not change while Check is running.
    std::vector<Item> items;
    std::vector<Problem> cuts;
};

} // namespace ContentTesting
