# The shape of the code (docs/architecture.md): what each folder under src/ may include
# besides itself, one folder a line. A folder inside a listed one belongs to it (ads/sim to
# ads, app/console to app); "*" is a front end, which puts everything together.
#
# The game scripts form a chain, lowest first: state, analytics and util stand on the engine
# alone; ads keeps its own state and records; home and fight (the two scenes' scripts) call
# the ad facade and never each other, so a value both read lives in state.
#
# This is the one table: cmake/include_roots.cmake makes each module's include root from it,
# so an include that points the wrong way does not compile, and scripts/check-layers reads the
# same lines (keep each entry on one line).
manja_layer(platform)
manja_layer(engine platform)
manja_layer(state platform engine)
manja_layer(analytics platform engine)
manja_layer(util platform engine)
manja_layer(ads platform engine state analytics)
manja_layer(home platform engine state ads analytics util)
manja_layer(fight platform engine state ads analytics util)
manja_layer(assets platform engine)
manja_layer(scenes platform engine state fight home ads analytics util assets)
manja_layer(backends/headless platform engine)
manja_layer(backends/sqlite platform engine)
manja_layer(backends/desktop platform engine)
manja_layer(backends/sdl platform engine assets)
manja_layer(backends/web platform engine)
# The headless program holds no window, GL or sound, and no desktop service: only the window
# (app/front) and the page (app/web) reach those.
manja_layer(app platform engine state fight home ads analytics util assets scenes backends/headless backends/sqlite)
manja_layer(app/front *)
manja_layer(app/web *)
