#ifndef VCL_FORMS_H
#define VCL_FORMS_H

#include "Controls.h"
#include "X11.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    TCanvas* const Canvas = &canvas_;

    TColor Color() const { return color_; }
    void setColor(TColor color);
    // Left, Top, Width and Height are the outer frame's, as designed. Without a window manager the
    // client area is the whole of it; with one, what its frame leaves.
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

signals:
    // Runs inside the paint event, on the form's area filled with Color.
    void Paint(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TApplication;
    friend class TButton;
    // The window manager's frame is known: the client area becomes what it leaves of the outer
    // size. Only once; after that the size is the user's.
    void fitFrame(const x11::Frame& frame);
    // No larger than the desktop (or than designed), where more shows nothing and would cost 4
    // bytes a pixel: 4 GB at 32767 x 32767.
    void limitToDesktop();
    // The program's handler for a control of this form has returned.
    void handlerReturned() { canvas_.handlerReturned(); }

    TCanvas canvas_ { *this };
    TColor color_ = clWhite;
    QRect outer_;
    bool framed_ = false;
};

class TApplication {
public:
    // Who the program is, set by the program block before Initialize: the name its start-up
    // messages and its windows' class go by; its desktop id, which names its desktop entry and its
    // icon in the icon theme; and the image (a file or a resource) shown where the theme has none.
    std::string Title;
    std::string DesktopId;
    std::string IconFile;

    // Starts Qt with the program's arguments, so that Qt's own options (-platform, -style,
    // -reverse, ...) work; argc and argv must outlive the application, as main's do.
    void Initialize(int& argc, char** argv);
    // The first form created becomes the main window.
    template <class Form> void CreateForm(Form** reference)
    {
        *reference = new Form;
        forms_.push_back(
            { std::unique_ptr<QWidget>(*reference), [reference] { *reference = nullptr; } });
    }
    // Shows the main window and runs the message loop until it closes.
    int Run();

private:
    struct Created {
        std::unique_ptr<QWidget> form;
        std::function<void()> forget; // clears the program's variable once the form is gone
    };
    std::unique_ptr<QApplication> app_;
    std::vector<Created> forms_;
};

extern TApplication* Application;

#endif
