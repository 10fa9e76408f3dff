/*
 * Fills a dictionary with the geometries and sizes shared by the control styles, all at
 * construction. The five geometries are stored only as path markup; each becomes a StreamGeometry,
 * parented to this dictionary, the first time its key is looked up, so shapes never asked for are
 * never parsed. The two sizes are stored directly. Keys() lists them in the order added here,
 * geometries first.
 */
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/ControlResourceDictionary.h"

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

namespace Kestu::Controls::Core::ResourceDictionaries {

ControlResourceDictionary::ControlResourceDictionary(QObject* parent)
    : ResourceDictionary(parent) {
    AddDeferredGeometry(QStringLiteral("ChevronPathDataRight"),
                        QStringLiteral("M 1,0 10,10 l -9,10 -1,-1 L 8,10 -0,1 Z"));
    AddDeferredGeometry(QStringLiteral("ChevronPathDataLeft"),
                        QStringLiteral("M -1 0 L -10 -10 l 9 -10 l 1 1 L -8 -10 L -0 -1 Z"));
    AddDeferredGeometry(QStringLiteral("ChevronPathDataUp"),
                        QStringLiteral("M -0 -1 L 10 -10 l 10 9 l -1 1 L 10 -8 L 1 -0 Z"));
    AddDeferredGeometry(QStringLiteral("ChevronPathDataDown"),
                        QStringLiteral("M 0 1 L -10 10 l -10 -9 l 1 -1 L -10 8 L -1 0 Z"));
    AddDeferredGeometry(
        QStringLiteral("TimeSeparatorGeometry"),
        QStringLiteral(
            "m 245,338.92146 c -23.00467,-10.40126 -20.49304,-43.48952 3.83807,-50.56276 "
            "20.16148,-5.8611 38.77044,13.27676 32.81838,33.75114 -4.39444,15.11635 "
            "-22.27188,23.31541 -36.65645,16.81162 z m 2.20496,-107.75921 c -29.00539,-10.32799 "
            "-21.33523,-52.66927 9.47442,-52.30126 18.42133,0.22004 30.88646,18.86067 "
            "24.33018,36.3839 -5.02768,13.43769 -20.41742,20.68415 -33.8046,15.91736 z"));
    // Written as doubles so the stored QVariant holds a double, not an int.
    Add(QStringLiteral("ControlContentThemeFontSize"), 12.0);
    Add(QStringLiteral("DataEntryControlHeight"), 24.0);
}

} // namespace Kestu::Controls::Core::ResourceDictionaries
