/*
 * Fills the check box dictionary with a minimum height and one deferred brush for each combination
 * of part, state and mode. Each brush is bound to the palette key its part and mode select.
 */
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/CheckBoxResourceDictionary.h"

#include "Kestu.Controls.Core/Theme/SolidColorBrush.h"

namespace Kestu::Controls::Core::ResourceDictionaries {

namespace {

constexpr const char* kStates[] = {"Unchecked", "Checked", "Indeterminate"};
// The empty first mode gives the normal key with no suffix. Each index here matches the same index
// in Part::paletteKeys.
constexpr const char* kModes[] = {"", "PointerOver", "Pressed", "Disabled"};

struct Part {
    const char* name;
    // Palette keys by mode, in the order of kModes.
    const char* paletteKeys[4];
};

constexpr Part kParts[] = {
    {"Foreground",
     {"TextFillColorPrimary", "TextFillColorPrimary", "TextFillColorPrimary",
      "TextFillColorPrimary"}},
    {"CheckBackgroundStroke",
     {"ControlStrokeColorDefault", "ControlStrokeColorSecondary", "ControlStrokeColorSecondary",
      "ControlStrokeColorDisabled"}},
    {"CheckBackgroundFill",
     {"ControlFillColorDefault", "ControlFillColorSecondary", "ControlFillColorSecondary",
      "ControlFillColorDisabled"}},
    {"CheckGlyphForeground",
     {"TextFillColorTertiary", "TextFillColorSecondary", "TextFillColorSecondary",
      "ControlStrokeColorSecondary"}},
};

} // namespace

CheckBoxResourceDictionary::CheckBoxResourceDictionary(ThemeState* theme, QObject* parent)
    : ResourceDictionary(parent) {
    Add(QStringLiteral("CheckBoxMinHeight"), 24.0);
    for (const Part& part : kParts)
        for (const char* state : kStates)
            for (int mode = 0; mode < 4; ++mode) {
                // For example, part CheckBackgroundFill, state Checked and mode 2 give
                // "CheckBoxCheckBackgroundFillCheckedPressed", bound to ControlFillColorSecondary;
                // mode 0 gives "CheckBoxCheckBackgroundFillChecked".
                const QString key = QStringLiteral("CheckBox%1%2%3")
                                        .arg(QLatin1String(part.name), QLatin1String(state),
                                             QLatin1String(kModes[mode]));
                const QString paletteKey = QLatin1String(part.paletteKeys[mode]);
                // The factory runs later, on the first lookup, so it captures the theme pointer
                // and the key by value rather than the loop variables. The owner given at lookup
                // time is passed to the brush.
                AddDeferred(key, [theme, paletteKey](QObject* owner) {
                    return QVariant::fromValue(new SolidColorBrush(paletteKey, theme, owner));
                });
            }
}

} // namespace Kestu::Controls::Core::ResourceDictionaries
