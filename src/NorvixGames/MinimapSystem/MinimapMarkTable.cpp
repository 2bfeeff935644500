/*
 * Builds the map legend from the minimap's marker registry. The table listens to the registry's
 * change event from Awake to OnDestroy, and each notice destroys the old rows and clones the
 * template once per distinct icon. markerDict, keyed by sprite pointer, serves both as the
 * duplicate check and as the record of which rows to destroy next time.
 */
#include "NorvixGames/MinimapSystem/MinimapMarkTable.h"

#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"
#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::MinimapSystem {

void MinimapMarkTable::Awake() {
    if (itemTemplate && !Utilities::SceneObjectExtensions::IsTemplate(itemTemplate->GetSceneObject()))
        itemTemplate->GetSceneObject()->SetActive(false);
    Minimap::OnMarkersChanged().Add(this, &MinimapMarkTable::UpdateTable);
    // Markers registered before this subscription gave their notice unheard, so the first build is
    // made explicitly.
    UpdateTable();
}

void MinimapMarkTable::OnDestroy() { Minimap::OnMarkersChanged().Remove(this, &MinimapMarkTable::UpdateTable); }

void MinimapMarkTable::UpdateTable() {
    for (auto& [icon, row] : markerDict)
        if (row) Engine::SceneObject::Destroy(row->GetSceneObject());
    markerDict.clear();
    if (!itemTemplate) return;
    Engine::SceneObject* parent = content ? content->GetSceneObject() : GetSceneObject();
    for (MinimapMarker* marker : Minimap::GetMarkers()) {
        const Engine::Sprite* icon = marker->Icon.Get();
        // The first marker with an icon supplies the row's colour and name: icons A, A, B give two
        // rows. Markers with a null icon share one key as well.
        if (markerDict.contains(icon)) continue;
        auto* row = Engine::SceneObject::Instantiate(itemTemplate.Get(), parent);
        row->Initialize(marker);
        // The template may have been switched off in Awake, so the clone is activated explicitly.
        row->GetSceneObject()->SetActive(true);
        markerDict[icon] = row;
    }
}

} // namespace NorvixGames::MinimapSystem
