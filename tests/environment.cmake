# Read by CTest before it runs any test: what the caller's environment says about a display or Qt's
# platform goes, so that no test inherits it. A test that needs one of these sets it in its
# ENVIRONMENT, which CTest applies on top. (An inherited QT_QPA_PLATFORM=offscreen once kept a
# test that expects no display waiting for 8 minutes.)
foreach(name DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XAUTHORITY
        QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_PLATFORMTHEME QT_QPA_GENERIC_PLUGINS
        QT_PLUGIN_PATH QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI)
    unset(ENV{${name}})
endforeach()
# Every text as written, in English, whatever the caller's language; a test of another language
# sets it in its ENVIRONMENT.
foreach(name LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE)
    unset(ENV{${name}})
endforeach()
set(ENV{LANG} C.UTF-8)
