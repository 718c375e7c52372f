#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace menumaker {
class EditorModel;
}

namespace menumaker::ui {

class PictureView;

// The second window: shows the chosen image of the 640 x 480 host screen and turns a drag
// over it into the current row's L, T, W and H, with a marker box over the dragged area.
class RectangleLocator : public QWidget
{
    Q_OBJECT

public:
    explicit RectangleLocator(EditorModel &model, QWidget *parent = nullptr);
    ~RectangleLocator() override;

    // Called on a right press over the picture.
    void setBringEditorToFront(std::function<void()> bringEditorToFront);

    // Label1: the chosen image's file name.
    void setFileName(const QString &name);

    // Shows the image at `path`. When it cannot be decoded the previous picture stays and the
    // reader's reason comes back; an empty string means success.
    QString loadImage(const QString &path);

    const QImage &image() const;
    PictureView *view() const { return view_; }
    QLabel *marker(int row) const;
    // DragLeft and DragTop.
    QPoint dragCorner() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    EditorModel &model_;
    PictureView *view_ = nullptr;
    QLabel *fileNameLabel_ = nullptr;
};

} // namespace menumaker::ui
