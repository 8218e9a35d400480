#pragma once

#include "app/windows/WindowRegistry.h"

#include <QHash>
#include <QWidget>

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
    QLineEdit* textBox(const QString& name) const { return m_texts.value(name); }
    QComboBox* comboBox(const QString& name) const { return m_combos.value(name); }
    QRadioButton* firstTimeOption() const { return m_option1; }
    QRadioButton* notFirstTimeOption() const { return m_option2; }
    QPushButton* submitButton() const { return m_command1; }

    void submit(); // "&Submit"

private:
    QLineEdit* makeText(const QString& name);
    QComboBox* makeCombo(const QString& name, bool editable);
    NewPlayerEntry entry() const;
    QString text(const QString& name) const;

    AppContext& m_context;
    QRadioButton* m_option1;
    QRadioButton* m_option2;
    QPushButton* m_command1;
    QHash<QString, QLineEdit*> m_texts;
    QHash<QString, QComboBox*> m_combos;
};

} // namespace zorek
