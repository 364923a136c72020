# The layers of the source tree, bottom first. A folder may include its own layer's folders and
# those of every layer beneath it, down the chain; nothing may include a layer above it. A folder
# stands for itself and everything under it unless a longer entry names the subfolder.
# Columns: layer, the layer directly beneath it (- for none), its folders.
set(QUIBBLIX_LAYERS
  "shared    -         common net/wire"
  "platform  shared    platform"
  "services  platform  app i18n ui net/agent net/session"
  "windows   services  lobby windows game"
  "client    windows   client"
  "tools     shared    tools"
  "server    shared    server"
)

# Test programs, benchmarks and fuzz targets reach into whatever they exercise.
set(QUIBBLIX_LAYERS_EXEMPT tests bench fuzz)
