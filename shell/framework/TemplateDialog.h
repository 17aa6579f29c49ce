#pragma once

#include "shell/framework/DialogTemplate.h"
#include "shell/framework/DialogUnits.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <map>
#include <memory>

class QButtonGroup;
class QTimer;

namespace framework {

class DataExchange;

// A modal dialog built from a dialog template: every control is created at its place (dialog
// units converted with the template font, the horizontal unit widened where a text would
// otherwise be cut), known by its identifier, in the template's tab
// order, with radio buttons grouped from the control that starts a group. Buttons 1 (OK) and 2
// (Cancel) call OnOK and OnCancel, as do Enter, Escape and the close box; the default OnOK
// reads the controls back through DoDataExchange and closes only if that succeeded.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    // The control with the identifier, or nullptr.
    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* Item(int id) const {
        return qobject_cast<T*>(GetDlgItem(id));
    }
    // Every control, addressed or not, in the template's order, which is the tab order.
    const std::vector<QWidget*>& Controls() const { return tabOrder; }
    // The radio buttons of the group that starts at the button, in tab order.
    QList<QWidget*> RadioGroup(int firstId) const;

    const DialogUnits& Units() const { return units; }

    // Runs the dialog modally: QDialog::Accepted after OK, QDialog::Rejected otherwise.
    int DoModal() { return exec(); }

    // Moves the values from the controls into the fields (true) or back (false); false when a
    // control held an invalid value (the user has been told, focus is on the control).
    bool UpdateData(bool saveAndValidate = true);

    // Runs the handler when the button with the identifier is clicked.
    void ConnectClicked(int id, std::function<void()> handler);

    // A repeating timer calling OnTimer(id); starting a running id again restarts it with the
    // new period.
    void SetTimer(unsigned id, int milliseconds);
    void KillTimer(unsigned id);
    // The running timers: identifier and period in milliseconds.
    std::map<unsigned, int> RunningTimers() const;

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    // Tab and Shift+Tab go through the controls in the template's order, every enabled one
    // that takes the focus, radio buttons each in turn (Qt would stop once in each group).
    bool focusNextPrevChild(bool next) override;
    // Before the dialog shows: fills the controls (UpdateData(false)). Returning true puts the
    // focus on the first control that takes it.
    virtual bool OnInitDialog();
    // Exchanges the fields with the controls; the default exchanges nothing.
    virtual void DoDataExchange(DataExchange& exchange);
    // OK: UpdateData(true), and the dialog closes with Accepted if that succeeded.
    virtual void OnOK();
    // Cancel: closes with Rejected.
    virtual void OnCancel();
    virtual void OnTimer(unsigned id);

    // Closes the dialog with the result, bypassing OnOK and OnCancel.
    void EndDialog(int result);

private:
    void Build(const DialogTemplate& dialogTemplate);
    // Sizes the dialog and places every control with the current units.
    void Place(const DialogTemplate& dialogTemplate);
    // The width the up-down control at the field's right edge will take from it, or 0.
    int ArrowsOnField(const DialogTemplate& dialogTemplate, std::size_t field) const;
    // Every control's text, or the widest value it will show, fits its control as placed.
    bool TextsFit(const DialogTemplate& dialogTemplate) const;
    // Chooses the units: the dialog font's, widened as far as the texts need.
    void FitUnits(const DialogTemplate& dialogTemplate);
    QWidget* CreateControl(const ControlTemplate& control);

    DialogUnits units;
    QHash<int, QWidget*> controls;
    std::vector<QWidget*> tabOrder;
    std::vector<unsigned> tabOrderStyles;
    std::map<unsigned, QTimer*> timers;
};

} // namespace framework
