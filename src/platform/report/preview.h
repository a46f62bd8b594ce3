#pragma once
// The preview window of a report: a real, non-modal window that shows one page at a time,
// with buttons for the previous and the next page, a zoom choice, printing on the current
// printer and closing. It lays the report out in the program's current orientation and
// deletes itself when closed. From the keyboard: the window opens with its focus shown; Tab
// goes as the controls stand (the buttons and the zoom box, then the page, which the arrow
// keys scroll); Enter or Space presses the focused button, Alt and a caption's underlined
// letter presses that button or goes to the zoom box, and Escape closes the window as
// "Cerrar" does.

#include <QWidget>

#include "platform/report/pages.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PageView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(Report report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const Document& document() const { return document_; }
    int pageCount() const { return document_.pages.size(); }
    int currentPage() const { return current_; }      // from 1
    int zoom() const { return zoom_; }                // percent

    void showPage(int number);                         // clamped to the pages there are
    void nextPage() { showPage(current_ + 1); }
    void previousPage() { showPage(current_ - 1); }
    void setZoom(int percent);
    // Prints on the program's current printer; a failure is shown as "Error : " and its text.
    void print();

    // The zoom steps offered, in percent.
    static const QVector<int>& zoomSteps();

private:
    void refresh();

    Report report_;
    Document document_;
    int current_ = 1;
    int zoom_ = 100;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

}  // namespace report
