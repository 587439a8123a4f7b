/*
 * Builds the chart window from the control table and serves as the controls that the handlers
 * (`handlers_`) read and change. Build makes one widget per table row inside its container,
 * records it under the row's id text, and wires the option buttons and the slider to
 * `Option1_Click` and `HScroll1_Change`. Every setter and getter finds its widget by id and
 * returns `NoSuchControl` when the id is missing or the widget is of another type. On the first
 * `Show`, `Form_Load` runs before the window appears. After it appears, screen changes are
 * followed and reported to the handlers as a `Presentation`.
 */
#include "QtForm1.h"

#include "Accessibility.h"
#include "GraySlider.h"
#include "OutputScale.h"
#include "PictureBox.h"
#include "monitor.xpm"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace ChartWindow {
namespace {

// A fixed-size window with a title and a close box, and no minimise or maximise box.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Roles other than `Rgb` take the application palette's colour at the moment of the call.
// `Transparent`, and any role not listed, falls through to `Qt::transparent`.
QColor Resolve(const Colour& colour) {
    const QPalette palette = QApplication::palette();
    switch (colour.role) {
    case Colour::Role::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case Colour::Role::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::Role::ButtonText:
        return palette.color(QPalette::ButtonText);
    case Colour::Role::WindowBackground:
        return palette.color(QPalette::Base);
    case Colour::Role::Transparent:
        break;
    }
    return Qt::transparent;
}

QFont FontFor(FontStyle style) {
    QFont font(QString::fromLatin1(kFontFace));
    font.setPointSizeF(FontOf(style).points);
    font.setBold(FontOf(style).bold);
    return font;
}

QRect PixelRect(const ControlSpec& row) {
    return {TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width), TwipsToPixels(row.height)};
}

// The fore colour goes into all three text roles, so it applies to labels, radio buttons and text
// alike. A transparent back colour leaves auto-fill off, so the parent's background shows through.
void SetColours(QWidget& widget, const ControlSpec& row) {
    QPalette palette = widget.palette();
    const QColor fore = Resolve(row.fore);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
    palette.setColor(QPalette::Text, fore);
    if (row.back.role != Colour::Role::Transparent) {
        palette.setColor(QPalette::Window, Resolve(row.back));
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

} // namespace

// The window font is set before `Build`, so controls whose style is `WindowDefault` inherit it
// without a font of their own.
QtForm1::QtForm1(const Commands::Environment& environment)
    : QWidget(nullptr, kWindowFlags), handlers_(*this, environment) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(TwipsToPixels(kFormClientWidth), TwipsToPixels(kFormClientHeight));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFont(FontFor(FontStyle::WindowDefault));
    setWindowIcon(QPixmap::fromImage(QImage(monitor_xpm)));
    RequestFrameExtents(*this);
    Build();
}

// `kForm` names the window itself; any other id is looked up by its text, giving `nullptr` when
// absent.
QWidget* QtForm1::Find(const ControlId& id) {
    if (id == kForm)
        return this;
    const auto found = controls_.find(id.ToString());
    return found == controls_.end() ? nullptr : found->second;
}

// A picture box holds its children in its client area rather than in the box itself.
QWidget* QtForm1::ClientOf(const ControlId& container) {
    QWidget* widget = Find(container);
    if (auto* box = qobject_cast<PictureBox*>(widget))
        return box->clientArea();
    return widget;
}

QWidget* QtForm1::CreateControl(const ControlSpec& row, QWidget* parent) {
    const QString caption = QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
    QWidget* widget = nullptr;
    switch (row.kind) {
    // A picture box places and colours itself, so the shared geometry and palette step further
    // down skips it.
    case ControlKind::PictureBox: {
        auto* box = new PictureBox(row, parent);
        box->setBoxGeometry(PixelRect(row));
        box->setBackColor(Resolve(row.back));
        if (!row.picture.empty())
            box->setPicture(QStringLiteral(":/") +
                            QString::fromUtf8(row.picture.data(), qsizetype(row.picture.size())));
        widget = box;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (row.border == Border::Single)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget = label;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(caption, parent);
        option->setChecked(row.value != 0);
        widget = option;
        break;
    }
    case ControlKind::HScrollBar: {
        auto* slider = new GraySlider(parent);
        slider->setRange(kSliderMinimum, kSliderMaximum);
        slider->setSingleStep(kSliderSmallChange);
        slider->setPageStep(kSliderLargeChange);
        // The value is set after the range, so Qt limits it to the range just set and not to the
        // default one.
        slider->setValue(row.value);
        widget = slider;
        break;
    }
    }
    if (row.kind != ControlKind::PictureBox) {
        SetColours(*widget, row);
        widget->setGeometry(PixelRect(row));
    }
    if (row.font != FontStyle::WindowDefault)
        widget->setFont(FontFor(row.font));
    widget->setObjectName(QString::fromStdString(row.id.ToString()));
    widget->setAccessibleName(QString::fromUtf8(row.accessibleName.data(), qsizetype(row.accessibleName.size())));
    widget->setHidden(!row.visible);
    return widget;
}

// `ClientOf` looks containers up in `controls_`, so each container row must come before the rows
// it contains. Otherwise `Find` gives `nullptr` and the control is made without a parent.
void QtForm1::Build() {
    const auto& table = ControlTable();
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlSpec& row : table) {
        QWidget* widget = CreateControl(row, ClientOf(row.container));
        controls_.emplace(row.id.ToString(), widget);
        // Labels take no focus, so they are left out of the tab chain.
        if (row.kind != ControlKind::Label)
            tabStops.emplace_back(row.tabIndex, widget);
    }
    // Earlier rows lie above later ones: raise from the last row to the first.
    for (auto row = table.rbegin(); row != table.rend(); ++row)
        Find(row->id)->raise();

    // `std::sort` is not stable, so two rows with the same tab index may end up in either order.
    std::sort(tabStops.begin(), tabStops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    // The control with the lowest tab index has the focus when the window opens.
    tabStops.front().second->setFocus();

    for (std::int16_t i = 0; i < 2; ++i)
        connect(Control<QRadioButton>({"Option1", i}), &QRadioButton::toggled, this, [this, i](bool on) {
            // `toggled` also fires with `false` for the button being unchecked; acting only on
            // `true` runs the handler once per choice.
            if (on)
                (void)handlers_.Option1_Click(i);
        });
    // With tracking on, the value changes at every step of a drag as well, so this one notification
    // serves both the change and the scroll.
    connect(Control<QScrollBar>({"HScroll1"}), &QScrollBar::valueChanged, this,
            [this] { handlers_.HScroll1_Change(); });
}

// `loaded_` keeps `Form_Load` to the first call. The screen hooks come after `show()`, because the
// native window they connect to and measure exists only once the widget is shown.
void QtForm1::Show() {
    const bool first = !loaded_;
    if (first) {
        loaded_ = true;
        // Nothing in loading is expected to fail; if anything did, the window still opens.
        (void)handlers_.Form_Load();
    }
    show();
    if (first) {
        FollowScreens();
        ReportPresentation();
    }
}

void QtForm1::FollowScreens() {
    auto follow = [this](QScreen* screen) {
        // The connections are queued, so the density is checked after Qt has finished updating the
        // screen. Screens added later are hooked through `screenAdded` as well.
        connect(screen, &QScreen::geometryChanged, this, &QtForm1::FollowScreenDensity, Qt::QueuedConnection);
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &QtForm1::FollowScreenDensity,
                Qt::QueuedConnection);
    };
    for (QScreen* screen : QGuiApplication::screens())
        follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, follow);
    FollowNativeWindow();
}

// `destroy()` replaces the `QWindow`, so this connection must be made again for each new native
// window.
void QtForm1::FollowNativeWindow() {
    connect(windowHandle(), &QWindow::screenChanged, this, &QtForm1::FollowScreenDensity, Qt::QueuedConnection);
}

void QtForm1::FollowScreenDensity() {
    // Qt 6.4 on Wayland keeps a window at its old density when its screen's scale changes, and the
    // compositor then stretches the chart into doubled or blurred rows. A new native window takes the
    // screen's density. Later Qt follows by itself, and then nothing happens here. Either way the fields
    // are told whether the screen now shows them as drawn.
    const QWindow* window = windowHandle();
    // Example: a window still drawn at 1 on a screen now at 2 is hidden, has its native window
    // destroyed and is shown again, which creates a native window at 2.
    if (window && isVisible() && window->screen() &&
        window->devicePixelRatio() != window->screen()->devicePixelRatio()) {
        hide();
        destroy();
        show();
        FollowNativeWindow();
    }
    ReportPresentation();
}

bool QtForm1::event(QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.8 draws at a Wayland compositor's fractional scale, which it may learn after the window shows.
    if (event->type() == QEvent::DevicePixelRatioChange && loaded_)
        ReportPresentation();
#endif
    return QWidget::event(event);
}

// Without a native window or screen nothing is reported, and the notices keep their last state.
void QtForm1::ReportPresentation() {
    const QWindow* window = windowHandle();
    if (!window || !window->screen())
        return;
    Presentation now;
    // An X server shows a window as it was drawn; a Wayland compositor may scale it.
    now.bufferScale = now.screenScale = window->devicePixelRatio();
    if (const auto output = WaylandOutputScale(*window->screen())) {
        now.screenScale = output->scale;
        now.blendsFractionalScale = output->blendsFractionalScale;
    }
    // An X11 window may be on a Wayland desktop after all, through XWayland.
    if (const auto x11 = XWaylandScale(*window->screen()))
        now.x11Scale = *x11;
    (void)handlers_.Presentation_Change(now);
}

template <class T> T* QtForm1::Control(const ControlId& id) { return qobject_cast<T*>(Find(id)); }

Commands::Result<void> QtForm1::SetBackColor(const ControlId& box, RgbColour colour) {
    auto* picture = Control<PictureBox>(box);
    if (!picture)
        return NoSuchControl();
    // The low byte is red, then green, then blue: `0xFF8040` gives red `0x40`, green `0x80` and
    // blue `0xFF`.
    picture->setBackColor(QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
    return {};
}

Commands::Result<RgbColour> QtForm1::BackColor(const ControlId& box) {
    auto* picture = Control<PictureBox>(box);
    if (!picture)
        return NoSuchControl();
    const QColor c = picture->backColor();
    // The inverse of `SetBackColor`'s unpacking: red `0x40`, green `0x80` and blue `0xFF` give
    // back `0xFF8040`.
    return static_cast<RgbColour>(c.red() + 256 * c.green() + 65536 * c.blue());
}

Commands::Result<void> QtForm1::SetCaption(const ControlId& label, const Commands::Text& caption) {
    auto* control = Control<QLabel>(label);
    if (!control)
        return NoSuchControl();
    control->setText(QString::fromStdU16String(caption));
    return {};
}

Commands::Result<void> QtForm1::SetVisible(const ControlId& box, bool visible) {
    auto* picture = Control<PictureBox>(box);
    if (!picture)
        return NoSuchControl();
    picture->setVisible(visible);
    return {};
}

Commands::Result<std::int16_t> QtForm1::SliderValue() {
    auto* slider = Control<QScrollBar>({"HScroll1"});
    if (!slider)
        return NoSuchControl();
    // The slider's range is set from the `kSlider` limits, and the handlers take its value as a
    // 16-bit level.
    return static_cast<std::int16_t>(slider->value());
}

Commands::Result<void> QtForm1::SetSliderValueText(const Commands::Text& text) {
    auto* slider = Control<QScrollBar>({"HScroll1"});
    if (!slider)
        return NoSuchControl();
    SetSpokenValue(*slider, QString::fromStdU16String(text));
    return {};
}

Commands::Result<void> QtForm1::SetNotice(const ControlId& field, const Commands::Text& notice) {
    auto* picture = Control<PictureBox>(field);
    if (!picture)
        return NoSuchControl();
    picture->setNotice(QString::fromStdU16String(notice));
    return {};
}

Commands::Result<void> QtForm1::SetTitle(const Commands::Text& title) {
    setWindowTitle(QString::fromStdU16String(title));
    return {};
}

// Each call builds a fresh frame in place of the last one, so an earlier reference is valid only
// until the next call.
Commands::FormGeometry& QtForm1::OuterFrame() {
    frame_.emplace(*this);
    return *frame_;
}

} // namespace ChartWindow
