/*
 * Runs a world in an SDL window. Each turn of Window::Run sleeps until the time that the pacer
 * gave, lets EventPump gather SDL's events and post them to the input, and then steps the world
 * unless it is paused or out of focus. Presenter draws in the render phase and swaps in the
 * present phase, and the loop asks it afterwards whether the frame showed anything, which decides
 * how the pacer times the next one. The window's pixels and the game's screen may differ in size,
 * so pointer positions are scaled from one to the other.
 */
#include "host/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "host/audio/audio_source.h"
#include "host/content/game_file.h"
#include "host/input/input.h"
#include "host/objects/world.h"
#include "host/platform/drawable_size.h"
#include "host/platform/frame_pacer.h"
#include "host/platform/platform.h"
#include "host/render/screen.h"
#include "host/render/surface.h"
#include "host/text/strings.h"

namespace host {
namespace {

template <class Code>
using ControlTable = std::initializer_list<std::pair<Code, Control>>;

// SDL hands its codes over as plain integers, so the table is searched by value. A code that is
// not listed gives None, which AddButton drops.
template <class Code>
Control LookUp(ControlTable<Code> table, int code) {
    const auto found = std::ranges::find(table, code, &std::pair<Code, Control>::first);
    return found == table.end() ? Control::None : found->second;
}

Control KeyControl(SDL_Keycode key) {
    using enum Control;
    // Holds only while Control lists the letters, the digits, keypad 1 to 9 and the function keys
    // in unbroken runs in SDL's order. SDLK_c is 2 past SDLK_a, so it gives the control 2 past A.
    const auto nth = [](Control first, int offset) { return static_cast<Control>(static_cast<int>(first) + offset); };
    if (key >= SDLK_a && key <= SDLK_z) return nth(A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return nth(Alpha0, key - SDLK_0);
    // SDL numbers keypad 0 after keypad 9, so it cannot join this run and stands in the table
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return nth(Keypad1, key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return nth(F1, key - SDLK_F1);
    return LookUp<SDL_KeyCode>({{SDLK_KP_0, Keypad0},
                                {SDLK_SPACE, Space},
                                {SDLK_RETURN, Return},
                                {SDLK_KP_ENTER, KeypadEnter},
                                {SDLK_BACKSPACE, Backspace},
                                {SDLK_DELETE, Delete},
                                {SDLK_TAB, Tab},
                                {SDLK_ESCAPE, Escape},
                                {SDLK_PERIOD, Period},
                                {SDLK_KP_PERIOD, KeypadPeriod},
                                {SDLK_COMMA, Comma},
                                {SDLK_MINUS, Minus},
                                {SDLK_UP, UpArrow},
                                {SDLK_DOWN, DownArrow},
                                {SDLK_LEFT, LeftArrow},
                                {SDLK_RIGHT, RightArrow},
                                {SDLK_HOME, Home},
                                {SDLK_END, End},
                                {SDLK_LSHIFT, LeftShift},
                                {SDLK_RSHIFT, RightShift},
                                {SDLK_LCTRL, LeftControl},
                                {SDLK_RCTRL, RightControl},
                                {SDLK_LALT, LeftAlt},
                                {SDLK_RALT, RightAlt}},
                               key);
}

Control PadButton(int button) {
    using enum Control;
    return LookUp<SDL_GameControllerButton>({{SDL_CONTROLLER_BUTTON_A, PadSouth},
                                             {SDL_CONTROLLER_BUTTON_B, PadEast},
                                             {SDL_CONTROLLER_BUTTON_X, PadWest},
                                             {SDL_CONTROLLER_BUTTON_Y, PadNorth},
                                             {SDL_CONTROLLER_BUTTON_START, PadStart},
                                             {SDL_CONTROLLER_BUTTON_BACK, PadBack},
                                             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder},
                                             {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder},
                                             {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
                                             {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
                                             {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
                                             {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight}},
                                            button);
}

ControlEvent PadAxis(const SDL_ControllerAxisEvent& event) {
    constexpr float deadZone = 0.2f;
    // The axes are in the same order on both sides.
    const auto control = static_cast<Control>(static_cast<int>(Control::PadLeftX) + event.axis);
    // SDL's values run from -32768 to 32767, so a full negative tilt comes out a hair beyond -1.
    const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    const bool pointsDown = control == Control::PadLeftY || control == Control::PadRightY;
    // The tilt is measured from the edge of the dead zone, so that control starts smoothly there
    // instead of jumping: 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. The sign is put back
    // afterwards, turned round for the sticks' vertical axes, which SDL counts downwards.
    return {control, InverseLerp(deadZone, 1, std::abs(tilt)) * Sign(pointsDown ? -tilt : tilt)};
}

/// Of the display that shows most of the window; 0 when it is not known.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // SDL gives a negative index on failure, and a rate of 0 for a display that does not tell it;
    // both reach the pacer as an unknown rate.
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

/// Gives the screen the window's pixels; or, where they fall short of the least size that the window was
/// given and the system keeps it smaller still, the least size grown to the window's shape, which is then
/// drawn stretched over the window, so that the game is seen whole.
void FitScreen(SDL_Window* window) {
    const glm::ivec2 pixels = DrawableSize(window);
    glm::ivec2 least(0);
    SDL_GetWindowMinimumSize(window, &least.x, &least.y);
    const glm::ivec2 screen = Screen::Fitted(pixels, least);
    // The two sizes are set together because ScreenPerPixel divides one by the other to place the
    // pointer.
    Device::Get()->SetShownSize(pixels);
    Screen::Resize(screen.x, screen.y);
}

/// Turns the system's events into the world's.
class EventPump {
public:
    explicit EventPump(World& world) : world_(world) {}

    void Pump() {
        // The whole queue is gathered before anything is posted, because a text event may still
        // add its character to the key event at the end of the batch.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        for (const DeviceEvent& event : std::exchange(batch_, {})) Input::Post(event);
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: world_.RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_KEYDOWN:
            // SDL's repeats of a held key pass as further presses, each able to take the character
            // that it types.
            case SDL_KEYUP: AddButton(KeyControl(event.key.keysym.sym), event.key.state); break;
            case SDL_TEXTINPUT: AddText(event.text.text); break;
            case SDL_MOUSEMOTION: AddMotion(event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: AddMouseButton(event.button); break;
            case SDL_MOUSEWHEEL: batch_.emplace_back(ControlEvent{Control::MouseWheel, event.wheel.preciseY}); break;
            case SDL_FINGERDOWN: AddFinger(event.tfinger, TouchPhase::Began); break;
            case SDL_FINGERMOTION: AddFinger(event.tfinger, TouchPhase::Moved); break;
            case SDL_FINGERUP: AddFinger(event.tfinger, TouchPhase::Ended); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: AddButton(PadButton(event.cbutton.button), event.cbutton.state); break;
            case SDL_CONTROLLERAXISMOTION: batch_.emplace_back(PadAxis(event.caxis)); break;
            case SDL_CONTROLLERDEVICEADDED:
                // `which` is a device index here but an instance id on removal, hence the
                // different calls. A controller that cannot be opened adds nothing to the count.
                CountControllers(SDL_GameControllerOpen(event.cdevice.which) ? 1 : 0);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                CountControllers(-1);
                break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(event); break;
            // An uncovered window needs its picture again even when nothing in the game has
            // changed.
            case SDL_WINDOWEVENT_EXPOSED: Screen::RedrawWhole(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: world_.SetFocused(false); break;
            // A pause stops the steps in Window::Run outright, whereas a lost focus stops them
            // only if the game file does not let the game run in the background.
            case SDL_WINDOWEVENT_MINIMIZED: world_.SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: world_.SetPaused(false); break;
            default: break;
        }
    }

    /// A system that leaves the least size to the window, as a display without a window manager does,
    /// lets it be made smaller still: it is asked to grow back, so that every menu stays in reach. A
    /// tiling window manager keeps it as it is, and the screen fits what it has.
    static void Resize(const SDL_WindowEvent& event) {
        SDL_Window* window = SDL_GetWindowFromID(event.windowID);
        if (!window) return;
        int leastWidth = 0;
        int leastHeight = 0;
        SDL_GetWindowMinimumSize(window, &leastWidth, &leastHeight);
        const bool sizedBySystem = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0;
        // A fullscreen or maximized window takes the system's size as it is. Otherwise each side
        // is raised by itself: with a least size of 800 by 600, an event for 640 by 700 asks for
        // 800 by 700.
        const int width = sizedBySystem ? event.data1 : std::max(event.data1, leastWidth);
        const int height = sizedBySystem ? event.data2 : std::max(event.data2, leastHeight);
        if (width != event.data1 || height != event.data2) SDL_SetWindowSize(window, width, height);
        // Done even after asking for another size, since the request may be refused; the fit reads
        // the pixels that the window really has.
        FitScreen(window);
    }

    void AddButton(Control control, int state) {
        if (control != Control::None) batch_.emplace_back(ControlEvent{control, state == SDL_PRESSED ? 1.f : 0.f});
    }

    /// A typed character arrives after the key that typed it, and joins that key's event.
    void AddText(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            auto* key = batch_.empty() ? nullptr : std::get_if<ControlEvent>(&batch_.back());
            // Only a press can take a character, and only one: if a key types two, the first joins
            // it and the second goes out as an event of its own without a control. The comparison
            // relies on the typing keys standing no later than Minus in Control.
            if (key && key->control <= Control::Minus && key->value != 0 && key->character == 0) {
                key->character = character;
            } else {
                batch_.emplace_back(ControlEvent{Control::None, 1, character});
            }
        }
    }

    /// Screen pixels to a window's pixel, where the screen is drawn stretched over the window.
    static Vec2 ScreenPerPixel() {
        const Vec2 shown(Device::Get()->ShownSize());
        // A screen of 800 by 600 shown on 400 by 300 pixels gives 2 both ways. An empty shown size
        // gives 1, which avoids dividing by zero.
        return shown.x > 0 && shown.y > 0 ? Screen::Size() / shown : Vec2(1);
    }

    static Vec2 PointAt(int x, int y) {
        // A locked pointer has no place of its own, so it counts as being at the middle of the
        // screen.
        if (Cursor::Get().locked) return Screen::Size() / 2.f;
        // Scaled about pixel centres: at a scale of 2, pixel 10 covers screen pixels 20 and 21 and
        // becomes (10 + 0.5) * 2 - 0.5 = 20.5. The vertical is then flipped, as SDL counts from
        // the top and the screen from the bottom.
        const Vec2 point = (Vec2(x, y) + 0.5f) * ScreenPerPixel() - 0.5f;
        return {point.x, Screen::Height() - 1 - point.y};
    }

    void AddMotion(const SDL_MouseMotionEvent& event) {
        // The relative motion is a distance, so it is scaled and flipped but not shifted. It still
        // counts while the pointer is locked and its position stands still.
        batch_.emplace_back(
            PointerMoveEvent{PointAt(event.x, event.y), Vec2(event.xrel, -event.yrel) * ScreenPerPixel()});
    }

    void AddMouseButton(const SDL_MouseButtonEvent& event) {
        // The position goes ahead of the button, so that a click lands where SDL saw it even if no
        // motion came before. Other mouse buttons map to None and leave just this move.
        batch_.emplace_back(PointerMoveEvent{PointAt(event.x, event.y), Vec2(0)});
        AddButton(LookUp<int>({{SDL_BUTTON_LEFT, Control::MouseLeft},
                               {SDL_BUTTON_RIGHT, Control::MouseRight},
                               {SDL_BUTTON_MIDDLE, Control::MouseMiddle}},
                              event.button),
                  event.state);
    }

    void AddFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        // SDL gives fingers as fractions of the window, so they need the screen's size but not
        // ScreenPerPixel: (0.5, 0.25) on 800 by 600 becomes (400, 450).
        batch_.emplace_back(
            TouchEvent{static_cast<int>(event.fingerId), phase, Vec2(event.x, 1 - event.y) * Screen::Size()});
    }

    void CountControllers(int change) { Input::SetHasController((controllers_ += change) > 0); }

    World& world_;
    std::vector<DeviceEvent> batch_;
    int controllers_ = 0;
};

/// Draws each frame, shows it, and passes the game's wishes for the cursor and the screen on to the system.
class Presenter : public Service {
public:
    ~Presenter() override { SDL_FreeCursor(systemCursor_); }

    /// Whether the last frame showed something new.
    bool HasShown() const { return hasShown_; }

    void Run(Phase phase) override {
        // The result waits in hasDrawn_ for the present phase, which takes and clears it, so that
        // one drawing is not swapped twice.
        if (phase == Phase::Render) hasDrawn_ = Screen::DrawChanges();
        if (phase != Phase::Present) return;
        SDL_Window* window = Device::Get()->Window();
        // What is on the window stays there until another frame is shown.
        hasShown_ = std::exchange(hasDrawn_, false);
        // With a swap interval set, this may block until the display is ready, which is the wait
        // that the pacer looks for.
        if (hasShown_) SDL_GL_SwapWindow(window);
        ApplyCursor(window);
        Platform::Get().sleepTimeout == Platform::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

private:
    void ApplyCursor(SDL_Window* window) {
        const Cursor& wanted = Cursor::Get();
        // Compared with what was last applied, so that SDL is asked to change the mode only when
        // the wish changes.
        if (wanted.locked != shown_.locked) SDL_SetRelativeMouseMode(wanted.locked ? SDL_TRUE : SDL_FALSE);
        if (wanted.confined != shown_.confined) SDL_SetWindowMouseGrab(window, wanted.confined ? SDL_TRUE : SDL_FALSE);
        // A pointer that stands in for a finger must be seen, whatever the game draws for a finger.
        SDL_ShowCursor(wanted.visible || Input::IsTouchSimulated() ? SDL_ENABLE : SDL_DISABLE);
        if (wanted.image != shown_.image || wanted.hotSpot != shown_.hotSpot) {
            SDL_Cursor* made = wanted.image ? SDL_CreateColorCursor(SurfaceOver(wanted.image->Pixels()).get(),
                                                                    ToInt(wanted.hotSpot.x), ToInt(wanted.hotSpot.y))
                                            : nullptr;
            // The new cursor is set before the old one is freed, so the one in use is not pulled
            // away. Without an image, or when SDL cannot make the cursor, its default is shown;
            // that belongs to SDL and is not kept for freeing.
            SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
            SDL_FreeCursor(std::exchange(systemCursor_, made));
        }
        // Recorded even when no cursor could be made, so a failure is not tried again every frame
        // but waits for another image or hot spot.
        shown_ = wanted;
    }

    Cursor shown_;
    SDL_Cursor* systemCursor_ = nullptr;
    bool hasDrawn_ = false;
    bool hasShown_ = false;
};

}  // namespace

Window::Window(const std::string& title, int width, int height) : device_(title, width, height) {
    // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Only a request, which a driver may refuse; Run reads the interval back to tell the pacer
    // whether the display may wait.
    SDL_GL_SetSwapInterval(1);
}

// SDL counts the starts of a subsystem, so this balances the one in the constructor. It runs
// before device_ is destroyed.
Window::~Window() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void Window::SetMinimumSize(int width, int height) {
    SDL_SetWindowMinimumSize(device_.Window(), width, height);
    // A system that grows a smaller window does so at once, and the screen should not wait for its event.
    FitScreen(device_.Window());
}

void Window::Run(World& world, int frameLimit) {
    using Clock = FramePacer::Clock;
    // The game skips what a stall such as a scene load took beyond the longest frame.
    constexpr float longestFrame = 0.1f;

    const Presenter& presenter = PerRun<Presenter>();
    AudioOutput::OpenDevice();
    // SDL_OpenURL returns 0 on success. Platform::OpenLink has checked the kind of address before
    // it calls this.
    Platform::Get().linkOpener = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };

    SDL_Window* window = device_.Window();
    FitScreen(window);
    FramePacer pacer(RefreshRate(window), SDL_GL_GetSwapInterval() != 0);
    EventPump events(world);
    // Set one refresh back, so that the first step gets about a frame's time, such as 1/60 s,
    // rather than none, and the first sleep ends at once.
    auto last = Clock::now() - pacer.Period();
    auto next = last;
    // Turns in which the world does not step count towards the limit too.
    for (int frame = 0; !world.IsQuitRequested() && (frameLimit <= 0 || frame < frameLimit); ++frame) {
        std::this_thread::sleep_until(next);
        const auto now = Clock::now();
        const std::clock_t busyAtStart = std::clock();
        // Taken on every turn, stepped or not, so that time spent paused does not pile up into the
        // first step after it.
        const float seconds = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        events.Pump();
        // A window moved to another display shows at that display's rate.
        pacer.SetRefreshRate(RefreshRate(window));
        const bool steps = !world.IsPaused() && (world.IsFocused() || GameFile::Current().runsInBackground);
        // After a stall of 2 s the world advances by 0.1 s.
        if (steps) world.Step(std::min(seconds, longestFrame));
        const bool shows = steps && presenter.HasShown();
        if (shows) {
            const auto shown = Clock::now();
            // Where std::clock counts processor time, a wait in the swap hardly adds to it: 4 ms
            // of work in a frame of 16 ms gives a share of 0.25, below the half at which the pacer
            // suspects a display of unknown rate. A frame too short to measure counts as wholly
            // busy.
            const double busy = static_cast<double>(std::clock() - busyAtStart) / CLOCKS_PER_SEC;
            const double took = std::chrono::duration<double>(shown - now).count();
            pacer.Shown(shown, took > 0 ? busy / took : 1);
        }
        // A turn that showed nothing had no swap to wait in, so it is held for a refresh whatever
        // the pacer has learnt; otherwise a paused game would spin through this loop.
        next = shows ? pacer.NextAfter(now) : pacer.NextAfterIdle(now);
    }
}

}  // namespace host
