#include "ScorecardCorrectionWindow.h"

#include "MatchWindows.h"
#include "store/FailureReason.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zorek {

namespace {

const QString kTitle = QStringLiteral("Message");

// The batters' and bowlers' columns: the name, then the figures in the order
// ScorecardFiguresOf gives them.
constexpr int kNameColumn = 0;

// A dismissal is chosen from the kinds a row may take, not typed.
class DismissalDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* kinds = new QComboBox(parent);
        kinds->addItems(DismissalKinds());
        kinds->setAccessibleName(QStringLiteral("How Out"));
        return kinds;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }

    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

QTableWidget* figuresTable(QWidget* parent, const QString& nameHeading, ScorecardRowKind kind,
    std::size_t rows, const QString& accessibleName)
{
    const auto figures = ScorecardFiguresOf(kind);
    auto* table
        = new QTableWidget(static_cast<int>(rows), static_cast<int>(figures.size()) + 1, parent);
    QStringList headings { nameHeading };
    for (const ScorecardFigure& figure : figures) {
        headings.append(QString::fromLatin1(figure.label));
    }
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setAccessibleName(accessibleName);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab walks the window's boxes as in every window; the arrows walk the cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    return table;
}

QTableWidgetItem* nameItem(const QString& name)
{
    auto* item = new QTableWidgetItem(name);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

QString rowKindText(ScorecardRowKind kind)
{
    switch (kind) {
    case ScorecardRowKind::Batter:
        return QStringLiteral("batter");
    case ScorecardRowKind::Bowler:
        return QStringLiteral("bowler");
    case ScorecardRowKind::Extras:
        break;
    }
    return QStringLiteral("extras");
}

} // namespace

ScorecardCorrectionWindow::ScorecardCorrectionWindow(
    AppContext& context, const CorrectableScorecard& stored, QWidget* cameFrom, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_stored(stored)
    , m_cameFrom(cameFrom)
    , m_pages(new QTabWidget(this))
    , m_award(new QComboBox(this))
    , m_submit(new QPushButton(QStringLiteral("&Submit"), this))
    , m_card(new QPushButton(QStringLiteral("Ca&rd…"), this))
    , m_close(new QPushButton(QStringLiteral("&Close"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ScorecardCorrection"));
    setWindowTitle(QStringLiteral("Correct the Scorecard %1: %2 vs %3, %4")
                       .arg(stored.card.id, stored.card.first.team, stored.card.second.team,
                           stored.card.date));
    setFont(toolkit::WorkingWindowFont());
    m_context.applyBackColour(this);
    toolkit::SetObjectNames({
        { m_pages, "ScorecardInnings" },
        { m_award, "ScorecardAward" },
        { m_submit, "ScorecardSubmit" },
        { m_card, "ScorecardCard" },
        { m_close, "ScorecardClose" },
    });
    m_innings.resize(stored.innings.size());
    for (std::size_t i = 0; i < stored.innings.size(); ++i) {
        const CorrectableInnings& innings = stored.innings[i];
        m_pages->addTab(makePage(innings, m_innings[i]),
            QStringLiteral("Innings &%1: %2").arg(innings.number).arg(innings.team));
    }
    for (const auto& [person, name] : stored.players) {
        m_award->addItem(name, person);
    }
    m_award->setCurrentIndex(m_award->findData(stored.award));
    auto* awardLabel = new QLabel(QStringLiteral("Player of the &Match:"), this);
    toolkit::LabelFor(awardLabel, m_award);
    m_submit->setToolTip(QStringLiteral("For Storing the corrected Scorecard..."));
    m_card->setToolTip(QStringLiteral("For Correcting the Card's other facts..."));
    toolkit::PressButtonsOnReturn(this);

    auto* award = new QHBoxLayout;
    award->addWidget(awardLabel);
    award->addWidget(m_award, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_submit);
    buttons->addWidget(m_card);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(award);
    layout->addLayout(buttons);
    // Tab goes down each innings' page (its batters, bowlers and extras), then to
    // the player of the match and the buttons; the keyboard starts at the first
    // batter's runs.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    chain(m_pages);
    for (const InningsPage& page : m_innings) {
        chain(page.batters);
        chain(page.bowlers);
        for (QLineEdit* box : page.extras) {
            chain(box);
        }
    }
    for (QWidget* next : std::initializer_list<QWidget*> { m_award, m_submit, m_card, m_close }) {
        chain(next);
    }
    if (!m_innings.empty() && m_innings.front().batters->rowCount() > 0) {
        m_innings.front().batters->setCurrentCell(0, 1);
        m_innings.front().batters->setFocus(Qt::OtherFocusReason);
    }
    resize(720, 660);
    toolkit::KeepWithinScreen(this);
    showTotals();

    connect(m_submit, &QPushButton::clicked, this, &ScorecardCorrectionWindow::submit);
    connect(m_card, &QPushButton::clicked, this, &ScorecardCorrectionWindow::correctCard);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* ScorecardCorrectionWindow::makePage(const CorrectableInnings& innings, InningsPage& page)
{
    auto* widget = new QWidget(m_pages);
    const QString of = QStringLiteral(" of innings %1").arg(innings.number);
    page.batters = figuresTable(widget, QStringLiteral("Batter"), ScorecardRowKind::Batter,
        innings.batters.size(), QStringLiteral("Batters") + of);
    page.batters->setItemDelegateForColumn(
        static_cast<int>(ScorecardFiguresOf(ScorecardRowKind::Batter).size()),
        new DismissalDelegate(page.batters));
    for (std::size_t r = 0; r < innings.batters.size(); ++r) {
        const CorrectableBatter& batter = innings.batters[r];
        const int row = static_cast<int>(r);
        page.batters->setItem(row, kNameColumn, nameItem(batter.name));
        for (std::size_t f = 0; f < ScorecardFiguresOf(ScorecardRowKind::Batter).size(); ++f) {
            page.batters->setItem(
                row, static_cast<int>(f) + 1, new QTableWidgetItem(FigureOf(batter, f)));
        }
    }
    page.bowlers = figuresTable(widget, QStringLiteral("Bowler"), ScorecardRowKind::Bowler,
        innings.bowlers.size(), QStringLiteral("Bowlers") + of);
    for (std::size_t r = 0; r < innings.bowlers.size(); ++r) {
        const CorrectableBowler& bowler = innings.bowlers[r];
        const int row = static_cast<int>(r);
        page.bowlers->setItem(row, kNameColumn, nameItem(bowler.name));
        for (std::size_t f = 0; f < ScorecardFiguresOf(ScorecardRowKind::Bowler).size(); ++f) {
            page.bowlers->setItem(
                row, static_cast<int>(f) + 1, new QTableWidgetItem(FigureOf(bowler, f)));
        }
    }
    for (QTableWidget* table : { page.batters, page.bowlers }) {
        table->resizeColumnsToContents();
        table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
        connect(table, &QTableWidget::itemChanged, this, &ScorecardCorrectionWindow::showTotals);
    }
    auto* extras = new QGridLayout;
    const char* labels[] = { "B&yes:", "&Leg Byes:", "&Wides:", "&No Balls:", "&Penalty:" };
    for (int f = 0; f < 5; ++f) {
        auto* label = new QLabel(QString::fromUtf8(labels[f]), widget);
        auto* box = new QLineEdit(FigureOf(innings.extras, static_cast<std::size_t>(f)), widget);
        box->setObjectName(QStringLiteral("Extras%1_%2").arg(innings.number).arg(f + 1));
        box->setMaxLength(5);
        toolkit::LabelFor(label, box);
        box->setAccessibleName(box->accessibleName() + of);
        extras->addWidget(label, 0, f * 2);
        extras->addWidget(box, 0, f * 2 + 1);
        page.extras.push_back(box);
        connect(box, &QLineEdit::textChanged, this, &ScorecardCorrectionWindow::showTotals);
    }
    page.total = new QLabel(widget);
    page.total->setObjectName(QStringLiteral("Total%1").arg(innings.number));
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(QStringLiteral("Batting"), widget));
    layout->addWidget(page.batters, 5);
    layout->addWidget(new QLabel(QStringLiteral("Bowling"), widget));
    layout->addWidget(page.bowlers, 4);
    layout->addWidget(new QLabel(QStringLiteral("Extras"), widget));
    layout->addLayout(extras);
    layout->addWidget(page.total);
    return widget;
}

QTableWidget* ScorecardCorrectionWindow::batters(int innings) const
{
    return m_innings.at(static_cast<std::size_t>(innings - 1)).batters;
}

QTableWidget* ScorecardCorrectionWindow::bowlers(int innings) const
{
    return m_innings.at(static_cast<std::size_t>(innings - 1)).bowlers;
}

QLineEdit* ScorecardCorrectionWindow::extra(int innings, int figure) const
{
    return m_innings.at(static_cast<std::size_t>(innings - 1))
        .extras.at(static_cast<std::size_t>(figure));
}

QLabel* ScorecardCorrectionWindow::total(int innings) const
{
    return m_innings.at(static_cast<std::size_t>(innings - 1)).total;
}

CorrectableScorecard ScorecardCorrectionWindow::corrected() const
{
    CorrectableScorecard card = m_stored;
    for (std::size_t i = 0; i < card.innings.size() && i < m_innings.size(); ++i) {
        CorrectableInnings& innings = card.innings[i];
        const InningsPage& page = m_innings[i];
        for (std::size_t r = 0; r < innings.batters.size(); ++r) {
            CorrectableBatter& batter = innings.batters[r];
            const int row = static_cast<int>(r);
            for (std::size_t f = 0; f < ScorecardFiguresOf(ScorecardRowKind::Batter).size(); ++f) {
                FigureOf(batter, f) = cellText(page.batters, row, static_cast<int>(f) + 1);
            }
        }
        for (std::size_t r = 0; r < innings.bowlers.size(); ++r) {
            CorrectableBowler& bowler = innings.bowlers[r];
            const int row = static_cast<int>(r);
            for (std::size_t f = 0; f < ScorecardFiguresOf(ScorecardRowKind::Bowler).size(); ++f) {
                FigureOf(bowler, f) = cellText(page.bowlers, row, static_cast<int>(f) + 1);
            }
        }
        for (std::size_t f = 0; f < page.extras.size(); ++f) {
            FigureOf(innings.extras, f) = page.extras[f]->text();
        }
    }
    card.award = m_award->currentData().toString();
    return card;
}

void ScorecardCorrectionWindow::showTotals()
{
    if (m_innings.empty() || m_innings.back().total == nullptr) {
        return; // still being made
    }
    const CorrectableScorecard now = corrected();
    for (std::size_t i = 0; i < m_innings.size(); ++i) {
        const int number = m_stored.innings[i].number;
        const SideRecord& side = number == 1 ? m_stored.card.first : m_stored.card.second;
        const QString stored = side.runs + u'/' + side.wickets;
        const std::optional<InningsTotal> total = CorrectedTotalOf(m_stored, now, number);
        QString text;
        if (!total) {
            text = QStringLiteral("Total: a figure is not a number yet (stored %1)").arg(stored);
        } else {
            const QString made = total->runs + u'/' + total->wickets;
            text = QStringLiteral("Total: %1 (%2 overs)").arg(made, side.overs);
            if (made != stored) {
                text += QStringLiteral(", stored %1").arg(stored);
            }
        }
        m_innings[i].total->setText(text);
    }
}

void ScorecardCorrectionWindow::showFailure(const ScorecardFailure& failure)
{
    QString where;
    QWidget* focus = m_award;
    for (std::size_t i = 0; i < m_stored.innings.size(); ++i) {
        const CorrectableInnings& innings = m_stored.innings[i];
        if (innings.number != failure.innings) {
            continue;
        }
        m_pages->setCurrentIndex(static_cast<int>(i));
        const InningsPage& page = m_innings[i];
        const QString label
            = QString::fromLatin1(ScorecardFiguresOf(failure.kind)[failure.figure].label);
        if (failure.kind == ScorecardRowKind::Extras) {
            where = QStringLiteral("%1 of the extras, innings %2").arg(label).arg(innings.number);
            focus = page.extras.at(static_cast<std::size_t>(failure.figure));
        } else {
            QTableWidget* table
                = failure.kind == ScorecardRowKind::Batter ? page.batters : page.bowlers;
            where = QStringLiteral("%1 of the %2 %3, innings %4")
                        .arg(label, rowKindText(failure.kind),
                            cellText(table, failure.row, kNameColumn))
                        .arg(innings.number);
            table->setCurrentCell(failure.row, failure.figure + 1);
            focus = table;
        }
    }
    m_context.messages().tell(
        where.isEmpty() ? failure.message : failure.message + u'\r' + where, kTitle);
    focus->setFocus(Qt::OtherFocusReason);
}

void ScorecardCorrectionWindow::submit()
{
    const CorrectableScorecard now = corrected();
    if (const auto failure = CheckScorecardCorrection(m_stored, now)) {
        showFailure(*failure);
        return;
    }
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    CorrectionOutcome outcome = CorrectionOutcome::NotFound;
    try {
        outcome = CorrectImportedScorecard(m_context.session(), m_stored, now);
    } catch (const StoreError& error) {
        // The file is as it was; the boxes keep what was typed.
        m_context.messages().tell(QStringLiteral("The scorecard could not be corrected: ")
                + FailureReason(error) + QStringLiteral(". Nothing was changed."),
            kTitle);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("ScorecardCorrectionWindow::submit"), error);
        return;
    }
    switch (outcome) {
    case CorrectionOutcome::Unchanged:
        m_context.messages().tell(
            QStringLiteral("Nothing was changed: the scorecard is as it was stored."), kTitle);
        return;
    case CorrectionOutcome::NotFound:
        m_context.messages().tell(
            QStringLiteral("The match is no longer stored: nothing was changed."), kTitle);
        break;
    case CorrectionOutcome::Corrected:
        change.landed(QStringLiteral("the correction of the scorecard of ")
            + m_stored.card.first.team + QStringLiteral(" v ") + m_stored.card.second.team);
        m_context.messages().tell(QStringLiteral("Match Corrected."), kTitle);
        break;
    }
    m_stored = now; // nothing is left to give up
    close();
}

void ScorecardCorrectionWindow::correctCard()
{
    if (corrected() != m_stored
        && !m_context.messages().ask(
            QStringLiteral("The scorecard holds changes that are not stored.") + u'\r'
                + QStringLiteral("Give them up to correct the card?"),
            kTitle)) {
        return;
    }
    const std::int64_t odi = m_stored.odi;
    m_stored = corrected();
    AppContext& context = m_context;
    close();
    OpenCardCorrection(context, odi);
}

void ScorecardCorrectionWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScorecardCorrectionWindow::closeEvent(QCloseEvent* event)
{
    if (corrected() != m_stored
        && !m_context.messages().ask(
            QStringLiteral("The scorecard holds changes that are not stored.") + u'\r'
                + QStringLiteral("Give them up?"),
            kTitle)) {
        event->ignore();
        return;
    }
    event->accept();
    // The keyboard goes back to the window the correction came from.
    if (m_cameFrom != nullptr) {
        QPointer<QWidget> back = m_cameFrom;
        QTimer::singleShot(0, back, [back] {
            if (back != nullptr) {
                back->activateWindow();
            }
        });
    }
}

} // namespace zorek
