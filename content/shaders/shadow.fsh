// A shadow in the picture's shape.
precision mediump float;

uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
  gl_FragColor = vec4(0.0, 0.0, 0.0, 0.35 * texel.a);
}
