#include "ScorecardWindow.h"

#include "ShowReportPage.h"
#include "queries/FullScorecard.h"
#include "queries/RecordPage.h"
#include "queries/ReportPages.h"
#include "queries/ScorecardPage.h"
#include "ui/AppContext.h"
#include "ui/Toolkit.h"

#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zorek {

namespace {

constexpr int kChartWidth = 700;
constexpr int kChartHeight = 240;

// The chart drawn from the page's own SVG, so that the window shows the picture
// that prints, sharp on a screen of any pixel ratio.
QImage chartImage(const BarChart& chart, qreal pixelRatio)
{
    QSvgRenderer renderer(SvgBarChart(chart, kChartWidth, kChartHeight).toUtf8());
    QImage image(
        QSize(kChartWidth, kChartHeight) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace

ScorecardWindow::ScorecardWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_text(new QTextBrowser(this))
    , m_print(new QPushButton(QStringLiteral("Print / Save"), this))
    , m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("RecordScorecard"));
    setWindowTitle(QStringLiteral("Scorecard"));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_text, "ScorecardText" },
        { m_print, "ScorecardPrint" },
        { m_close, "ScorecardClose" },
    });
    m_text->setAccessibleName(QStringLiteral("Scorecard"));
    m_text->setOpenLinks(false);
    m_text->document()->setDefaultStyleSheet(RecordPageStyle());
    m_print->setToolTip(QStringLiteral("For Printing the Details..."));
    toolkit::PressButtonsOnReturn(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    // A page's width and the height of an innings or so; the rest scrolls.
    resize(kChartWidth + 80, 640);
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (!m_page.isEmpty()) {
            ShowReportPage(m_context, m_page);
        }
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void ScorecardWindow::showScorecard(const FullScorecard& card)
{
    m_page = ScorecardPage(card);
    QString shown = QStringLiteral("<h2>") + HtmlText(ScorecardTitle(card))
        + QStringLiteral("</h2>") + ScorecardBody(card);
    const std::vector<BarChart> charts = ScorecardCharts(card);
    QTextDocument* document = m_text->document();
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const QUrl name(QStringLiteral("chart:%1").arg(i + 1));
        document->addResource(
            QTextDocument::ImageResource, name, chartImage(charts[i], devicePixelRatioF()));
        shown += QStringLiteral("<p><img src=\"") + name.toString() + QStringLiteral("\" alt=\"")
            + HtmlText(charts[i].title) + QStringLiteral("\"></p>");
    }
    m_text->setHtml(shown);
    m_context.applyBackColour(this);
    setWindowTitle(QStringLiteral("Scorecard: ") + ScorecardTitle(card) + QStringLiteral(", ")
        + card.card.date);
    show();
    raise();
    activateWindow();
    // Arrows and Page Down read down the scorecard at once.
    m_text->setFocus(Qt::OtherFocusReason);
}

void ScorecardWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zorek
