# The save-file password and salt of development builds, used when the build is configured without
# CARMERGE_SAVE_PASSWORD and CARMERGE_SAVE_SALT_HEX. Every development build reads the others' saves;
# a release build brings its own pair and must keep it for as long as players have saves.
set(CARMERGE_DEVELOPMENT_SAVE_PASSWORD "WIuFe0%O(dr+bw2(?yLt=t1>x(!c!}:&|VG8)X,WE0A33RET0~+JAGmm%/bajI,")
set(CARMERGE_DEVELOPMENT_SAVE_SALT_HEX "eade4fb99503ccb2cbf4cb41b0")
