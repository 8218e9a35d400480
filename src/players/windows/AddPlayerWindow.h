#pragma once

#include "ui/WindowRegistry.h"

#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zorek {

class AppContext;
struct NewPlayerEntry;

// "Add Players Info.": a new player's whole career record, as typed.
class AddPlayerWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit AddPlayerWindow(AppContext& context);

    void load() override;

    // A box by its name: "Combo1" to "Combo4", "Text1" to "Text20".
    QLineEdit* textBox(const QString& name) const;
    QComboBox* comboBox(const QString& name) const;
    QRadioButton* firstTimeOption() const { return m_firstTimeOption; }
    QRadioButton* notFirstTimeOption() const { return m_notFirstTimeOption; }
    QPushButton* submitButton() const { return m_submitButton; }

    void submit(); // "&Submit"

private:
    void buildBoxes();
    QWidget* box(QString NewPlayerEntry::*member) const;
    NewPlayerEntry entry() const;

    AppContext& m_context;
    QRadioButton* m_firstTimeOption;
    QRadioButton* m_notFirstTimeOption;
    QPushButton* m_submitButton;
    std::vector<QWidget*> m_boxes; // in the order of the window's box table
};

} // namespace zorek
