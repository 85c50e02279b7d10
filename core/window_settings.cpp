#include "window_settings.h"

namespace zantrel {

void ApplySettings(TSettableWindow& window, const TWindowSettings& settings) {
    if (settings.model) window.SelectModel(*settings.model);
    if (settings.material) window.SetMaterialText(*settings.material);
    for (const auto& [field, text] : settings.fields) window.SetFieldText(field, text);
}

}  // namespace zantrel
