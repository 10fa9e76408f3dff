#pragma once

#include "Kestu.Controls.Core/Windowing/DialogWindow.h"

namespace Kestu::Dialogs::Core {

class BasicAboutDialogViewModel;

// The about window: product icon (or the application glyph), name, version, a notice line and a
// Close button, at a fixed 327 x 195, with the information glyph as its themed window icon.
// Everything it shows comes from its view model, which it takes ownership of. The caller shows it
// over an owner; it reports nothing back. UI thread only.
class BasicAboutDialogWindow : public Controls::Core::DialogWindow {
    Q_OBJECT
public:
    explicit BasicAboutDialogWindow(BasicAboutDialogViewModel* viewModel,
                                    QObject* parent = nullptr);
    ~BasicAboutDialogWindow() override;

    BasicAboutDialogViewModel* DataContext() const { return m_viewModel; }

private:
    BasicAboutDialogViewModel* m_viewModel;
};

} // namespace Kestu::Dialogs::Core
