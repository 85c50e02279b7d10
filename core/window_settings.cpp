/*
 * Replays a saved TWindowSettings through the window's public entry points, so the switch rules
 * run just as they would for a user, and fields set through SetFieldText keep the extras.
 */
#include "window_settings.h"

#include "window_model.h"

namespace zantrel {

void ApplySettings(TWindowModel& window, const TWindowSettings& settings) {
    if (settings.model) window.SelectModel(*settings.model);
    if (settings.material) {
        if (settings.materialEntry == TMaterialEntry::Put)
            window.PutMaterial(*settings.material);
        else
            window.TypeMaterial(*settings.material);
    }
    for (const auto& [field, text] : settings.fields) window.SetFieldText(field, text);
    if (settings.extras) window.SetExtras(*settings.extras);
}

}  // namespace zantrel
