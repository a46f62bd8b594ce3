/*
 * Builds the preview window around a report that is laid out once, at construction, on paper of
 * the program's current orientation, and shows one Page of that Document at a time through a
 * PageView. The window keeps the current page (from 1) and the zoom percent. showPage and setZoom
 * clamp what they are given, and both end in refresh, which works out the scale, hands the page to
 * the view and updates the page label and the buttons. Printing hands the stored report itself to
 * printOnPrinter.
 */
#include "platform/report/preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/pantalla/teclado.h"
#include "platform/prompts/prompts.h"
#include "platform/report/draw.h"
#include "platform/report/engine.h"
#include "platform/sheet/printers.h"

namespace report {

// The page on screen: white paper at the window's zoom.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // The widget takes the paper's size at k device pixels per millimetre, so the scroll area
    // scrolls whenever the page is larger than the window. The pointer leads into the window's
    // Document and must stay valid while it is shown.
    void setPage(const Page* page, const QSizeF& paper, double k) {
        page_ = page;
        paper_ = paper;
        k_ = k;
        setFixedSize(QSizeF(paper.width() * k, paper.height() * k).toSize());
        update();
    }

protected:
    // With no page, as with an empty document, only the blank paper and its grey frame show.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (page_) drawPage(p, *page_, k_);
    }

private:
    const Page* page_ = nullptr;
    QSizeF paper_;
    double k_ = 1;
};

// The steps are kept ascending, because setZoom clamps between the first and the last.
const QVector<int>& PreviewWindow::zoomSteps() {
    static const QVector<int> steps{50, 75, 100, 125, 150, 200};
    return steps;
}

PreviewWindow::PreviewWindow(Report report, QWidget* parent) : QWidget(parent, Qt::Window), report_(std::move(report)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(QStringLiteral("Vista Previa - %1").arg(report_.layout.title));
    // The layout is made only here, so a later change of orientation does not lay the open preview
    // out again.
    document_ = paginate(report_, paperSize(sheet::orientacion()));

    // Each button, and the zoom box through its caption, answers to Alt and its underlined
    // letter.
    previous_ = new QPushButton(QStringLiteral("&Anterior"), this);
    next_ = new QPushButton(QStringLiteral("&Siguiente"), this);
    pageLabel_ = new QLabel(this);
    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom:"), this);
    zoomBox_ = new QComboBox(this);
    zoomLabel->setBuddy(zoomBox_);
    for (int z : zoomSteps()) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    // This selects the 100% step, which matches zoom_'s initial value.
    zoomBox_->setCurrentIndex(zoomSteps().indexOf(100));
    print_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    close_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* b : {previous_, next_, print_, close_}) b->setAutoDefault(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(previous_);
    bar->addWidget(next_);
    bar->addWidget(pageLabel_);
    bar->addSpacing(16);
    bar->addWidget(zoomLabel);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    bar->addWidget(print_);
    bar->addWidget(close_);

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(previous_, &QPushButton::clicked, this, [this] { previousPage(); });
    connect(next_, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // activated comes only from the user's choice and not from setCurrentIndex, so setZoom moving
    // the box does not call back into setZoom.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });

    // Escape is "Cerrar"; the window shows where its focus is from its opening.
    pantalla::escapePulsa(*this, {close_});
    pantalla::focoVisibleAlAbrir(*this);

    resize(900, 700);
    // The label and the button states must be set before any navigation happens.
    refresh();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPage(int number) {
    // The upper bound is at least 1, so the range stays valid with zero pages, and current_ stays
    // at 1. With 3 pages, showPage(5) gives 3 and showPage(0) gives 1.
    current_ = std::clamp(number, 1, std::max(1, pageCount()));
    refresh();
}

void PreviewWindow::setZoom(int percent) {
    // A value between steps, such as 110, is kept as it is; indexOf then gives -1 and the box
    // keeps its previous entry.
    zoom_ = std::clamp(percent, zoomSteps().first(), zoomSteps().last());
    const int i = zoomSteps().indexOf(zoom_);
    if (i >= 0) zoomBox_->setCurrentIndex(i);
    refresh();
}

void PreviewWindow::print() {
    try {
        printOnPrinter(report_);
    } catch (const Error& e) {
        prompts::aviso(QStringLiteral("Error : ") + e.text());
    }
}

void PreviewWindow::refresh() {
    // Device pixels per millimetre: at 96 dpi and 100%, k = 96 / 25.4 ≈ 3.78, so a 210 mm page is
    // about 794 pixels wide.
    const double k = logicalDpiX() / 25.4 * zoom_ / 100.0;
    // current_ counts from 1, hence the minus one; with no pages the view gets no page.
    const Page* page = pageCount() > 0 ? &document_.pages[current_ - 1] : nullptr;
    view_->setPage(page, document_.paper, k);
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(current_).arg(pageCount()));
    previous_->setEnabled(current_ > 1);
    // With no pages, current_ is 1, so both buttons are disabled.
    next_->setEnabled(current_ < pageCount());
}

}  // namespace report
