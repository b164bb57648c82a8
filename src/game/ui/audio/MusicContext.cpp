/*
 * Holds the single shared MusicContext, built on the first Current() call.
 */
#include "game/ui/audio/MusicContext.h"

MusicContext& MusicContext::Current() {
    static MusicContext context;
    return context;
}
