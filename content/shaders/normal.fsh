// A picture as it was drawn, in its node's colour.
precision mediump float;

uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
  gl_FragColor = texel;
}
