#include "RecordsWindow.h"

#include "RecordReader.h"
#include "RecordTableModel.h"
#include "matches/EntryLists.h"
#include "players/PlayerRecords.h"
#include "players/windows/PlayerCardWindow.h"
#include "queries/RecordCharts.h"
#include "queries/RecordNames.h"
#include "queries/RecordPage.h"
#include "queries/TeamSearch.h"
#include "store/SeriesLists.h"
#include "store/SortedList.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"
#include "views/MatchCardWindow.h"
#include "views/ShowReportPage.h"
#include "views/ShowScorecard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSvgWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

// The charts beside the table, drawn at the size they show.
constexpr int kChartWidth = 400;
constexpr int kChartHeight = 170;

// The sort box's entries: a column and the way a person reads it first.
struct SortDef
{
    const char* caption;
    int column;
    Qt::SortOrder order;
};
constexpr SortDef kSorts[] = {
    { "Rank", RecordTableModel::Rank, Qt::AscendingOrder },
    { "Name", RecordTableModel::Name, Qt::AscendingOrder },
    { "Figure", RecordTableModel::Figure, Qt::AscendingOrder },
    { "Matches", RecordTableModel::Matches, Qt::DescendingOrder },
    { "Span", RecordTableModel::Span, Qt::AscendingOrder },
};

// A year box: empty (no limit) or a year of four digits.
std::optional<int> yearOf(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return 0;
    }
    bool whole = false;
    const int year = text.toInt(&whole);
    if (!whole || text.size() != 4 || year < 1000) {
        return std::nullopt;
    }
    return year;
}

QLabel* captionFor(const char* text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    toolkit::LabelFor(label, control);
    return label;
}

} // namespace

RecordsWindow::RecordsWindow(AppContext& context)
    : m_context(context)
    , m_kind(new QComboBox(this))
    , m_team(new QComboBox(this))
    , m_opposition(new QComboBox(this))
    , m_ground(new QComboBox(this))
    , m_from(new QLineEdit(this))
    , m_to(new QLineEdit(this))
    , m_minimum(new QLineEdit(this))
    , m_position(new QLineEdit(this))
    , m_wicket(new QLineEdit(this))
    , m_series(new QComboBox(this))
    , m_innings(new QComboBox(this))
    , m_view(new QComboBox(this))
    , m_player(new QLineEdit(this))
    , m_result(new QComboBox(this))
    , m_women(new QCheckBox(QStringLiteral("&Women's matches"), this))
    , m_show(new QPushButton(QStringLiteral("&Show"), this))
    , m_sort(new QComboBox(this))
    , m_table(new QTableView(this))
    , m_rows(new RecordTableModel(this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_count(new QLabel(this))
    , m_print(new QPushButton(QStringLiteral("Print / Save"), this))
    , m_scorecard(new QPushButton(QStringLiteral("Score&card…"), this))
    , m_stop(new QPushButton(QStringLiteral("Sto&p"), this))
    , m_reader(new RecordReader([&context] { return context.openReader(); }, this))
    , m_slowRead(new QTimer(this))
{
    setObjectName(WindowObjectName(WindowId::Records));
    setWindowTitle(QStringLiteral("Records and Charts"));
    setFont(toolkit::WorkingWindowFont());

    struct Binding
    {
        QWidget* control;
        const char* objectName;
        const char* tip;
    };
    const Binding bindings[] = {
        { m_kind, "Kind", "The record to show..." },
        { m_team, "Team", "The team whose players or matches count; empty for all..." },
        { m_opposition, "Against", "Only the matches against this team; empty for all..." },
        { m_ground, "Ground", "Only the matches at this ground..." },
        { m_from, "FromYear", "The first year, Eg:- 2011; empty for all..." },
        { m_to, "ToYear", "The last year, Eg:- 2019; empty for all..." },
        { m_series, "Series", "Only the matches of this series, as the cards name it..." },
        { m_innings, "Innings", "Only the side batting first, or second..." },
        { m_view, "View",
            "The record over the whole filter, or one player's figures year by year, by "
            "opposition, ground or series..." },
        { m_player, "Player",
            "The player a view is of; empty for the player of the row in hand..." },
        { m_minimum, "Minimum",
            "The least innings (or balls faced or bowled) an average or a rate is over; empty "
            "for the record's own..." },
        { m_position, "Position",
            "Only the innings played at this place in the batting order (1 and 2 open); empty "
            "for any..." },
        { m_wicket, "Wicket",
            "Only the partnerships for this wicket (1 the openers'); empty for any..." },
        { m_result, "Result", "Only the matches the team won, lost, tied or had no result..." },
        { m_women, "Women", "The women's matches in place of the men's..." },
        { m_show, "Show", "For Showing the Record..." },
        { m_sort, "SortBy", "The column the table is sorted by..." },
        { m_table, "RecordTable", "The record: Enter opens the player's or the match's card..." },
        { m_count, "RowCount", "" },
        { m_stop, "Stop", "For Stopping the record being read..." },
        { m_print, "Print", "For Printing the Details..." },
        { m_scorecard, "Scorecard",
            "The whole scorecard of the row's match: an innings, a spell, a total or a win..." },
    };
    for (const Binding& binding : bindings) {
        binding.control->setObjectName(QString::fromLatin1(binding.objectName));
        if (*binding.tip != '\0') {
            binding.control->setToolTip(QString::fromLatin1(binding.tip));
        }
    }

    for (const RecordChoice& choice : AllRecordChoices()) {
        m_kind->addItem(RecordTitle(choice));
    }
    for (QComboBox* named : { m_team, m_opposition, m_series }) {
        named->setEditable(true);
        named->setInsertPolicy(QComboBox::NoInsert);
    }
    m_innings->addItems({ QStringLiteral("either innings"), QStringLiteral("batting first"),
        QStringLiteral("batting second") });
    m_view->addItems({ QStringLiteral("overall"), QStringLiteral("by year"),
        QStringLiteral("by opposition"), QStringLiteral("by ground"), QStringLiteral("by series"),
        QStringLiteral("innings by innings") });
    m_result->addItems({ QStringLiteral("any result"), QStringLiteral("won"),
        QStringLiteral("lost"), QStringLiteral("tied"), QStringLiteral("no result") });
    for (const SortDef& sort : kSorts) {
        m_sort->addItem(QString::fromLatin1(sort.caption));
    }
    m_from->setMaxLength(4);
    m_to->setMaxLength(4);
    m_minimum->setValidator(new QIntValidator(0, 1000000, m_minimum));
    m_position->setValidator(new QIntValidator(0, 11, m_position));
    m_wicket->setValidator(new QIntValidator(0, 10, m_wicket));

    m_sorted->setSourceModel(m_rows);
    m_sorted->setSortRole(Qt::UserRole);
    m_table->setModel(m_sorted);
    toolkit::NameForScreenReader(m_table, QStringLiteral("Record table"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(RecordTableModel::Rank, Qt::AscendingOrder);

    for (int i = 0; i < 2; ++i) {
        auto* chart = new QSvgWidget(this);
        chart->setObjectName(QStringLiteral("Chart%1").arg(i + 1));
        chart->setFixedSize(kChartWidth, kChartHeight);
        chart->hide();
        m_charts.push_back(chart);
    }
    buildLayout();
    toolkit::PressButtonsOnReturn(this);

    // An editable box passes its keys to its line on its own, past any filter of
    // the line's: Return is caught at the box itself as well.
    for (QWidget* box : std::initializer_list<QWidget*> { m_kind, m_team, m_team->lineEdit(),
             m_opposition, m_opposition->lineEdit(), m_ground, m_from, m_to, m_minimum, m_position,
             m_wicket, m_series, m_series->lineEdit(), m_innings, m_view, m_player, m_result,
             m_women, m_table }) {
        box->installEventFilter(this);
    }
    connect(m_show, &QPushButton::clicked, this, &RecordsWindow::showRecord);
    m_stop->hide();
    connect(m_stop, &QPushButton::clicked, this, &RecordsWindow::stopReading);
    m_slowRead->setSingleShot(true);
    m_slowRead->setInterval(500);
    connect(m_slowRead, &QTimer::timeout, this, [this] {
        if (m_reader->reading() && !m_headShown) {
            m_count->setText(QStringLiteral("Reading the record…"));
            m_stop->show();
        }
    });
    connect(m_print, &QPushButton::clicked, this, &RecordsWindow::printSave);
    connect(m_scorecard, &QPushButton::clicked, this, &RecordsWindow::showScorecard);
    connect(m_table, &QTableView::doubleClicked, this, &RecordsWindow::openRow);
    connect(m_sort, &QComboBox::activated, this, &RecordsWindow::sortBy);
    connect(
        m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column) {
            // A click on a heading shows in the sort box too.
            for (int i = 0; i < static_cast<int>(std::size(kSorts)); ++i) {
                if (kSorts[i].column == column) {
                    m_sort->setCurrentIndex(i);
                }
            }
        });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { showChartsOf(currentRow()); });
    connect(&m_context.changes(), &ChangeUndoStack::recordChanged, this, &RecordsWindow::readAgain);
    // The figures are read while the operator chooses the first record.
    m_reader->prepare();
}

void RecordsWindow::buildLayout()
{
    auto* filters = new QGridLayout;
    filters->addWidget(captionFor("&Record:", m_kind, this), 0, 0);
    filters->addWidget(m_kind, 0, 1);
    filters->addWidget(captionFor("&Team:", m_team, this), 0, 2);
    filters->addWidget(m_team, 0, 3);
    filters->addWidget(captionFor("A&gainst:", m_opposition, this), 0, 4);
    filters->addWidget(m_opposition, 0, 5);
    filters->addWidget(captionFor("Gro&und:", m_ground, this), 1, 0);
    filters->addWidget(m_ground, 1, 1, 1, 3);
    filters->addWidget(captionFor("Resu&lt:", m_result, this), 1, 4);
    filters->addWidget(m_result, 1, 5);
    filters->addWidget(captionFor("&From year:", m_from, this), 2, 0);
    filters->addWidget(m_from, 2, 1);
    filters->addWidget(captionFor("T&o year:", m_to, this), 2, 2);
    filters->addWidget(m_to, 2, 3);
    filters->addWidget(m_women, 2, 4, 1, 2);
    filters->addWidget(captionFor("Mi&nimum:", m_minimum, this), 3, 0);
    filters->addWidget(m_minimum, 3, 1);
    filters->addWidget(captionFor("Ser&ies:", m_series, this), 3, 2);
    filters->addWidget(m_series, 3, 3);
    filters->addWidget(captionFor("Si&de batting:", m_innings, this), 3, 4);
    filters->addWidget(m_innings, 3, 5);
    filters->addWidget(captionFor("&View:", m_view, this), 4, 0);
    filters->addWidget(m_view, 4, 1);
    filters->addWidget(captionFor("Pla&yer:", m_player, this), 4, 2);
    filters->addWidget(m_player, 4, 3);
    filters->addWidget(captionFor("Batting &at:", m_position, this), 4, 4);
    filters->addWidget(m_position, 4, 5);
    filters->addWidget(captionFor("Partnership wic&ket:", m_wicket, this), 5, 0);
    filters->addWidget(m_wicket, 5, 1);
    filters->addWidget(m_show, 0, 6);
    filters->setColumnStretch(1, 1);
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);

    auto* tableSide = new QVBoxLayout;
    auto* sortLine = new QHBoxLayout;
    sortLine->addWidget(captionFor("Sort &by:", m_sort, this));
    sortLine->addWidget(m_sort);
    sortLine->addStretch();
    sortLine->addWidget(m_count);
    sortLine->addWidget(m_stop);
    tableSide->addLayout(sortLine);
    tableSide->addWidget(m_table, 1);
    auto* chartSide = new QVBoxLayout;
    for (QSvgWidget* chart : m_charts) {
        chartSide->addWidget(chart);
    }
    chartSide->addStretch();
    auto* pages = new QHBoxLayout;
    pages->addStretch();
    pages->addWidget(m_scorecard);
    pages->addWidget(m_print);
    chartSide->addLayout(pages);
    auto* body = new QHBoxLayout;
    body->addLayout(tableSide, 1);
    body->addLayout(chartSide);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(body, 1);
}

void RecordsWindow::load()
{
    m_context.tipText = QStringLiteral("This window shows the records of the imported matches.")
        + QStringLiteral("Choose the record and the filters and press Return Key.") + u'\r'
        + QStringLiteral("Return on a row opens the player's or the match's card.");
    m_context.applyBackColour(this);
    m_print->setEnabled(false);
    m_scorecard->setEnabled(false);
    fillLists();
    // Room for the filters, a page of the table and both charts beside it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->resize(toolkit::TwipsToPixels(15000, this), toolkit::TwipsToPixels(9000, this));
    }
}

void RecordsWindow::fillLists()
{
    try {
        sql::Connection& connection = m_context.session().connection();
        // The teams of the match table, which the start-up has made ready for the
        // match entry: reading the record's cards for them would decrypt every
        // card's page (0.45 s at 100,000 matches).
        const QStringList teams = UniqueEntries(EntryTeamList(m_context.session().matches()));
        for (QComboBox* team : { m_team, m_opposition }) {
            team->clear();
            team->addItem(QString());
            team->addItems(teams);
        }
        // The series from the list the start-up made ready, as the teams.
        m_series->clear();
        m_series->addItem(QString());
        m_series->addItems(UniqueEntries(SeriesRunList(m_context.session().matches(), false)));
        m_ground->clear();
        m_ground->addItem(QStringLiteral("any ground"));
        m_ground->addItems(RecordGrounds(connection));
    } catch (const StoreError& error) {
        // The boxes still take typed teams.
        m_context.tellFailure(QStringLiteral("The teams and grounds could not be read"), error);
    }
}

void RecordsWindow::readAgain()
{
    if (!m_context.hasSession()) {
        return;
    }
    const QString team = m_team->currentText();
    const QString opposition = m_opposition->currentText();
    const QString series = m_series->currentText();
    const QString ground = m_ground->currentText();
    fillLists();
    m_team->setCurrentText(team);
    m_opposition->setCurrentText(opposition);
    m_series->setCurrentText(series);
    m_ground->setCurrentIndex(std::max(0, m_ground->findText(ground)));
    if (!m_print->isEnabled()) {
        return; // no record shown
    }
    const RecordChoice kind = m_shownKind;
    const RecordFilter filter = m_shownFilter;
    readRecord(kind, filter, [this, kind, filter](std::vector<RecordRow> rows) {
        showRows(std::move(rows), kind, filter);
    });
}

RecordChoice RecordsWindow::chosenKind() const
{
    const std::vector<RecordChoice> choices = AllRecordChoices();
    const auto index = static_cast<std::size_t>(std::max(0, m_kind->currentIndex()));
    return index < choices.size() ? choices[index] : choices.front();
}

std::optional<RecordFilter> RecordsWindow::typedFilter()
{
    RecordFilter filter;
    filter.team = m_team->currentText().trimmed();
    filter.opposition = m_opposition->currentText().trimmed();
    filter.ground = m_ground->currentIndex() > 0 ? m_ground->currentText() : QString();
    filter.women = m_women->isChecked();
    filter.result = m_result->currentIndex() > 0 ? m_result->currentText() : QString();
    filter.minimum = m_minimum->text().toInt();
    filter.position = m_position->text().toInt();
    filter.wicket = m_wicket->text().toInt();
    filter.series = m_series->currentText().trimmed();
    filter.innings = m_innings->currentIndex();
    filter.view = static_cast<RecordView>(m_view->currentIndex());
    if (filter.view != RecordView::Overall) {
        // A view is of the player typed, or else of the player of the row in hand.
        const RecordRow* row = currentRow();
        if (m_player->text().trimmed().isEmpty() && row != nullptr && IsPersonRecord(m_shownKind)
            && m_shownFilter.view == RecordView::Overall) {
            m_player->setText(row->person);
        }
        filter.player = m_player->text().trimmed();
        const RecordChoice choice = chosenKind();
        const bool teamView
            = choice.teams && HasTeamViews(*choice.teams, filter.view) && !filter.team.isEmpty();
        if (!teamView
            && (filter.player.isEmpty() || !choice.players || !HasGroupedViews(*choice.players))) {
            m_context.messages().tell(QStringLiteral("A view is of one player's record that adds "
                                                     "up (most runs, most wickets, ...): choose "
                                                     "the record and the player; or of one "
                                                     "team's results, best totals or wins: "
                                                     "choose the team's record and the team."),
                kMessageTitle);
            m_view->setFocus();
            return std::nullopt;
        }
    }
    for (QLineEdit* box : { m_from, m_to }) {
        const std::optional<int> year = yearOf(box->text());
        if (!year) {
            m_context.messages().tell(QStringLiteral("Enter a Year.Eg:- 2011"), kMessageTitle);
            box->setFocus();
            box->selectAll();
            return std::nullopt;
        }
        (box == m_from ? filter.fromYear : filter.toYear) = *year;
    }
    if (filter.fromYear > 0 && filter.toYear > 0 && filter.fromYear > filter.toYear) {
        m_context.messages().tell(
            QStringLiteral("The From year is after the To year."), kMessageTitle);
        m_from->setFocus();
        m_from->selectAll();
        return std::nullopt;
    }
    return filter;
}

void RecordsWindow::showRecord()
{
    const std::optional<RecordFilter> filter = typedFilter();
    if (!filter) {
        return;
    }
    const RecordChoice choice = chosenKind();
    try {
        // A team or ground the record does not hold is a typo to tell, with the
        // names it may have meant, and the box at fault takes the keys again.
        if (const auto unknown = UnknownFilterName(m_context.session().connection(), *filter)) {
            QString said = unknown->text();
            said[0] = said[0].toUpper();
            m_context.messages().tell(said.endsWith(u'?') ? said : said + u'.', kMessageTitle);
            const std::pair<const char*, QWidget*> boxes[] = { { "team", m_team },
                { "opposition", m_opposition }, { "series", m_series }, { "ground", m_ground } };
            QWidget* box = m_ground;
            for (const auto& [what, named] : boxes) {
                if (unknown->what == QString::fromLatin1(what)) {
                    box = named;
                }
            }
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    } catch (const StoreError& error) {
        // Told as it is, never as "No Match Found....": the record stays as shown.
        m_context.tellFailure(QStringLiteral("The record could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("RecordsWindow::showRecord"), error);
        return;
    }
    const RecordFilter asked = *filter;
    const auto show = [this, choice, asked](std::vector<RecordRow> found) {
        showRows(std::move(found), choice, asked);
        if (m_rows->rowCount() == 0) {
            showChartsOf(nullptr);
            m_context.messages().tell(QStringLiteral("No Match Found...."), kMessageTitle);
            return;
        }
        m_table->resizeColumnsToContents();
        m_table->setFocus();
        m_table->setCurrentIndex(m_sorted->index(0, RecordTableModel::Name));
    };
    // A long record shows its first rows while the rest are made.
    readRecord(choice, asked, show, [this, show](std::vector<RecordRow> first) {
        show(std::move(first));
        m_headShown = true;
        m_count->setText(
            QStringLiteral("The first %1 rows: reading the rest…").arg(m_rows->rowCount()));
        m_stop->show();
    });
}

void RecordsWindow::readRecord(const RecordChoice& choice, const RecordFilter& filter,
    std::function<void(std::vector<RecordRow>)> found,
    std::function<void(std::vector<RecordRow>)> first)
{
    m_reader->read(
        choice, filter,
        [this, found = std::move(found)](std::vector<RecordRow> rows) {
            endReading();
            found(std::move(rows));
        },
        [this](const StoreError& error) {
            endReading();
            // Told as it is, never as "No Match Found....": the record stays as shown.
            m_context.tellFailure(QStringLiteral("The record could not be read"), error);
        },
        std::move(first));
    m_headShown = false;
    // A record that takes a moment says so, and can be stopped.
    m_slowRead->start();
}

void RecordsWindow::endReading()
{
    m_slowRead->stop();
    m_stop->hide();
    m_count->setText(QStringLiteral("%1 rows").arg(m_rows->rowCount()));
}

void RecordsWindow::stopReading()
{
    m_reader->cancel();
    endReading();
    m_count->setText(m_headShown
            ? QStringLiteral("Stopped: the first %1 rows are shown").arg(m_rows->rowCount())
            : QStringLiteral("Stopped: the record shown is the one before"));
}

bool RecordsWindow::reading() const
{
    return m_reader->reading();
}

void RecordsWindow::showRows(
    std::vector<RecordRow> rows, const RecordChoice& choice, const RecordFilter& filter)
{
    m_shownKind = choice;
    m_shownFilter = filter;
    QString heading;
    if (filter.view != RecordView::Overall) {
        heading = RecordViewName(filter.view);
        heading[0] = heading[0].toUpper();
    }
    // Innings by innings, each row is one match's, as a one-match record's are.
    const bool oneMatchRows = (filter.view == RecordView::Overall && IsOneMatchRecord(choice))
        || filter.view == RecordView::Innings;
    // The rows come in the order of their ranks: shown in that order they need
    // no sort on the window's thread (a million rows of a large file would hold
    // it for seconds). A column the operator sorts by is sorted as before.
    const QHeaderView* header = m_table->horizontalHeader();
    if (header->sortIndicatorSection() == RecordTableModel::Rank
        && header->sortIndicatorOrder() == Qt::AscendingOrder) {
        m_sorted->setSourceModel(nullptr);
        m_sorted->sort(-1);
        m_rows->setRows(std::move(rows), !choice.players, oneMatchRows, heading);
        m_sorted->setSourceModel(m_rows);
    } else {
        m_rows->setRows(std::move(rows), !choice.players, oneMatchRows, heading);
    }
    // The sort box names the columns as the table heads them.
    m_sort->setItemText(
        3, m_rows->headerData(RecordTableModel::Matches, Qt::Horizontal).toString());
    m_sort->setItemText(4, m_rows->headerData(RecordTableModel::Span, Qt::Horizontal).toString());
    m_count->setText(QStringLiteral("%1 rows").arg(m_rows->rowCount()));
    m_print->setEnabled(true);
}

const RecordRow* RecordsWindow::currentRow() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        return nullptr;
    }
    return m_rows->row(m_sorted->mapToSource(current).row());
}

std::vector<RecordRow> RecordsWindow::shownRows() const
{
    std::vector<RecordRow> rows;
    for (int i = 0; i < m_sorted->rowCount(); ++i) {
        if (const RecordRow* row
            = m_rows->row(m_sorted->mapToSource(m_sorted->index(i, 0)).row())) {
            rows.push_back(*row);
        }
    }
    return rows;
}

int RecordsWindow::chartsShown() const
{
    int shown = 0;
    for (const QSvgWidget* chart : m_charts) {
        shown += chart->isHidden() ? 0 : 1;
    }
    return shown;
}

void RecordsWindow::showChartsOf(const RecordRow* row)
{
    // A row of one match (an innings, a spell, a total, a win) has its scorecard.
    m_scorecard->setEnabled(row != nullptr && row->about.odi != 0);
    std::vector<BarChart>& charts = m_rowCharts;
    charts.clear();
    if (row != nullptr) {
        try {
            charts = RecordRowCharts(
                m_context.session().connection(), m_shownKind, *row, m_shownFilter);
        } catch (const StoreError& error) {
            charts.clear();
            m_context.tellFailure(QStringLiteral("The row's charts could not be read"), error);
        }
    }
    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        m_charts[i]->setVisible(i < charts.size());
        m_charts[i]->load(i < charts.size()
                ? SvgBarChart(charts[i], kChartWidth, kChartHeight).toUtf8()
                : QByteArray());
    }
}

void RecordsWindow::sortBy(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(std::size(kSorts))) {
        return;
    }
    m_table->sortByColumn(kSorts[entry].column, kSorts[entry].order);
}

void RecordsWindow::openRow()
{
    const RecordRow* row = currentRow();
    if (row == nullptr) {
        m_context.messages().tell(QStringLiteral("Select a Row and Click."));
        return;
    }
    try {
        if (IsPersonRecord(m_shownKind) && m_shownFilter.view != RecordView::Innings) {
            const std::optional<PlayerCard> card = ShowPlayerCard(m_context.session().players(),
                m_shownFilter.view != RecordView::Overall ? m_shownFilter.player : row->person);
            if (!card) {
                m_context.messages().tell(QStringLiteral("Player not found."), kMessageTitle);
                return;
            }
            ShowPlayerCardWindow(m_context, *card, PlayerCardWindow::Rows::All, WindowId::Records);
            return;
        }
        if (row->about.odi == 0) {
            // A head-to-head row is many matches: its chart is what it opens.
            return;
        }
        OpenTable& matches = m_context.session().matches();
        if (!matches.goToId(row->about.odi)) {
            m_context.messages().tell(QStringLiteral("No Match Found...."), kMessageTitle);
            return;
        }
        const MatchCard card = ReadMatchCard(matches);
        matches.moveFirst();
        if (m_cardWindow == nullptr) {
            m_cardWindow = new MatchCardWindow(m_context, this);
        }
        m_cardWindow->showCard(card);
    } catch (const StoreError& error) {
        // The record stays as shown; the operator can try again.
        m_context.tellFailure(QStringLiteral("The row's card could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("RecordsWindow::openRow"), error);
    }
}

void RecordsWindow::printSave()
{
    const std::vector<RecordRow> rows = shownRows();
    // The page has the charts shown beside the table; with no row in hand, those
    // of the first row.
    std::vector<BarChart> charts = m_rowCharts;
    if (currentRow() == nullptr && !rows.empty()) {
        try {
            charts = RecordRowCharts(
                m_context.session().connection(), m_shownKind, rows.front(), m_shownFilter);
        } catch (const StoreError& error) {
            // The page goes without the charts, and says nothing of them: told here.
            charts.clear();
            m_context.tellFailure(QStringLiteral("The charts could not be read"), error);
        }
    }
    ShowReportPage(m_context, RecordPage(m_shownKind, m_shownFilter, rows, charts));
}

void RecordsWindow::showScorecard()
{
    const RecordRow* row = currentRow();
    if (row == nullptr || row->about.odi == 0) {
        return;
    }
    ShowScorecard(m_context, this, row->about.odi);
}

bool RecordsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_table) {
                openRow();
            } else {
                showRecord();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
