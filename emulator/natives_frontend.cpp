// Natives of the game's frontend: the profile's language, and scaleform movies as far as the
// instructional buttons use them. A movie loads in the frame after it is asked for; its method
// calls are kept on the movie, and the buttons' slots are what CLEAR_ALL, SET_DATA_SLOT and
// DRAW_INSTRUCTIONAL_BUTTONS leave. A movie drawn before it loaded, or a method of a movie
// that is not there, is a fault.
#include <string>

#include "native_handlers.h"

namespace {

// The method between BEGIN_ and END_SCALEFORM_MOVIE_METHOD.
struct PendingMethod {
    // Set by a BEGIN that found its movie and cleared by the matching END; while it is false,
    // AddMovieParam faults instead of keeping the parameter.
    bool open = false;
    // Kept as a handle rather than a pointer, and looked up again at END, so a movie released
    // between BEGIN and END is simply skipped.
    int handle = 0;
    std::string name;
    std::vector<std::string> params;
};

// One pending method for the whole process, shared by every plug-in and movie; a second BEGIN that
// finds its movie replaces it and drops its parameters.
PendingMethod method;

// A linear search of the world's movies; null for a handle no movie has, for example one already
// released.
MovieState* MovieOf(int handle) {
    for (MovieState& m : W().movies) {
        if (m.handle == handle) {
            return &m;
        }
    }
    return nullptr;
}

// Logs the call as "name p1 p2 …" on the movie, then applies the effect on the button slots that
// CLEAR_ALL, SET_DATA_SLOT and DRAW_INSTRUCTIONAL_BUTTONS have.
void Apply(MovieState& movie, const PendingMethod& m) {
    std::string line = m.name;
    for (const std::string& p : m.params) {
        line += ' ';
        line += p;
    }
    // Once the log is full, the oldest line is dropped before the new one is added, so it stays at
    // MaxMovieMethods lines.
    if (movie.methods.size() == MaxMovieMethods) {
        movie.methods.erase(movie.methods.begin());
    }
    movie.methods.push_back(line);
    if (m.name == "CLEAR_ALL") {
        movie.slots.clear();
        movie.shown = false;
    } else if (m.name == "SET_DATA_SLOT" && m.params.size() >= 2) {
        ButtonSlot slot;
        slot.slot = std::atoi(m.params[0].c_str());
        // The parameters between the first and the last are the buttons: "3", "t_E", "Open" gives
        // slot 3, buttons {"t_E"} and label "Open"; with just two parameters the list is empty.
        slot.buttons.assign(m.params.begin() + 1, m.params.end() - 1);
        slot.label = m.params.back();
        // A slot number already present is overwritten in place, so each number appears at most
        // once.
        for (ButtonSlot& s : movie.slots) {
            if (s.slot == slot.slot) {
                s = slot;
                return;
            }
        }
        movie.slots.push_back(slot);
    } else if (m.name == "DRAW_INSTRUCTIONAL_BUTTONS") {
        movie.shown = true;
    }
}

} // namespace

void AddMovieParam(const std::string& text) {
    if (method.open) {
        method.params.push_back(text);
    } else {
        G().Fault("a movie parameter outside BEGIN_SCALEFORM_MOVIE_METHOD");
    }
}

void Native_GET_CURRENT_LANGUAGE(const NativeCall& call) {
    call.ReturnInt(W().language);
}

void Native_REQUEST_SCALEFORM_MOVIE(const NativeCall& call) {
    const char* name = call.Str(0);
    World& w = W();
    MovieState movie;
    movie.plugin = G().CurrentIndex();
    movie.handle = w.nextMovieHandle++;
    movie.name = name != nullptr ? name : "";
    // Requested in frame 10, the movie counts as loaded from frame 11, for both
    // HAS_SCALEFORM_MOVIE_LOADED and the draw check.
    movie.loadedAt = G().Frame() + 1;
    w.movies.push_back(movie);
    G().Event(G().Current()->name + ": movie " + movie.name + " requested");
    call.ReturnInt(movie.handle);
}

void Native_HAS_SCALEFORM_MOVIE_LOADED(const NativeCall& call) {
    const MovieState* movie = MovieOf(call.Int(0));
    call.ReturnBool(movie != nullptr && G().Frame() >= movie->loadedAt);
}

void Native_BEGIN_SCALEFORM_MOVIE_METHOD(const NativeCall& call) {
    const char* name = call.Str(1);
    if (method.open) {
        G().Fault("BEGIN_SCALEFORM_MOVIE_METHOD inside another method");
    }
    // A missing movie or name leaves any open method as it was.
    if (MovieOf(call.Int(0)) == nullptr || name == nullptr) {
        G().Fault("BEGIN_SCALEFORM_MOVIE_METHOD on no movie");
        call.ReturnBool(false);
        return;
    }
    method.open = true;
    method.handle = call.Int(0);
    method.name = name;
    method.params.clear();
    call.ReturnBool(true);
}

void Native_END_SCALEFORM_MOVIE_METHOD(const NativeCall&) {
    if (!method.open) {
        G().Fault("END_SCALEFORM_MOVIE_METHOD without BEGIN_SCALEFORM_MOVIE_METHOD");
        return;
    }
    method.open = false;
    // A method whose movie has gone is closed and dropped without a fault.
    if (MovieState* movie = MovieOf(method.handle)) {
        Apply(*movie, method);
    }
}

void Native_SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(const NativeCall& call) {
    AddMovieParam(std::to_string(call.Int(0)));
}

void Native_SCALEFORM_MOVIE_METHOD_ADD_PARAM_PLAYER_NAME_STRING(const NativeCall& call) {
    const char* text = call.Str(0);
    AddMovieParam(text != nullptr ? text : "");
}

void Native_DRAW_SCALEFORM_MOVIE_FULLSCREEN(const NativeCall& call) {
    const MovieState* movie = MovieOf(call.Int(0));
    if (movie == nullptr || G().Frame() < movie->loadedAt) {
        G().Fault("DRAW_SCALEFORM_MOVIE_FULLSCREEN of a movie not loaded");
        return;
    }
    // The position, size and colour arguments are read but play no part.
    for (int i = 1; i <= 5; ++i) {
        (void)call.Int(i);
    }
    W().drawing.movies.push_back(movie->handle);
}

void Native_SET_SCALEFORM_MOVIE_AS_NO_LONGER_NEEDED(const NativeCall& call) {
    int* handle = call.Ptr<int>(0);
    if (handle == nullptr) {
        G().Fault("SET_SCALEFORM_MOVIE_AS_NO_LONGER_NEEDED given no handle");
        return;
    }
    std::vector<MovieState>& movies = W().movies;
    // Only the first movie with the handle is removed; the caller's handle is zeroed even when
    // none matched.
    for (std::size_t i = 0; i < movies.size(); ++i) {
        if (movies[i].handle == *handle) {
            movies.erase(movies.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    *handle = 0;
}
